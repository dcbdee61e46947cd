// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds in Mindprint's windows, and what the
// keyboard alone can do.

#include "testkit.h"

#include <QAccessible>
#include <QMenu>
#include <QTimer>

namespace {

struct Control {
    QString window;
    QString name;
    QAccessible::Role role;
    QString accessibleName;
    QString description;
};

// Every control a user meets, found through the accessibility tree.
QList<Control> controlsOf(Form &window)
{
    QList<Control> controls;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            const QString name = child->object() ? child->object()->objectName() : QString();
            if (!name.isEmpty() && !name.startsWith("qt_"))
                controls << Control{window.objectName(), name, child->role(),
                                    child->text(QAccessible::Name),
                                    child->text(QAccessible::Description)};
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    return controls;
}

QAccessible::Role expectedRole(const QString &name)
{
    if (name.startsWith("lbl"))
        return QAccessible::StaticText;
    if (name.startsWith("txt"))
        return QAccessible::EditableText;
    if (name == "imgpsych" || name.startsWith("imgicon"))
        return QAccessible::Graphic;
    if (name.startsWith("img"))
        return QAccessible::Button;
    if (name == "menuBar")
        return QAccessible::MenuBar;
    if (name == "mnuMenu")
        return QAccessible::PopupMenu;
    if (name.startsWith("mnu"))
        return QAccessible::MenuItem;
    return QAccessible::Client;
}

} // namespace

class Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasANameAndTheRightRole();
    void imageButtonsCanBePressedByAssistiveTechnology();
    void menuWorksByItsAccessLetters_data();
    void menuWorksByItsAccessLetters();
};

void Accessibility::everyControlHasANameAndTheRightRole()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    run.reachProfile("sleek", "loyal", "wise");
    QList<Form *> windows{&run.welcome(), &run.animals(), &run.reasons(), &run.profile(), &run.about()};
    int buttons = 0;
    for (Form *window : windows) {
        QAccessibleInterface *self = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(self->role(), QAccessible::Window);
        QCOMPARE(self->text(QAccessible::Name), window->windowTitle());
        const QList<Control> controls = controlsOf(*window);
        QVERIFY(controls.size() >= 3);
        for (const Control &control : controls) {
            const QByteArray where = (control.window + "/" + control.name).toUtf8();
            QVERIFY2(!control.accessibleName.trimmed().isEmpty(), where);
            QVERIFY2(control.role == expectedRole(control.name), where);
            if (control.role == QAccessible::Button) {
                ++buttons;
                QVERIFY2(!control.description.isEmpty(), where);
            }
        }
    }
    QCOMPARE(buttons, 9);
    const QList<Control> welcome = controlsOf(run.welcome());
    const auto find = [&](const QString &name) {
        return *std::find_if(welcome.begin(), welcome.end(),
                             [&](const Control &c) { return c.name == name; });
    };
    QCOMPARE(find("imgnext1").description, "Walk: begin");
    QCOMPARE(find("imgcancel1").description, "Don't walk: quit");
    QCOMPARE(find("lblgreeting").accessibleName,
             "Welcome to your mindprint!  Are you ready to begin?");
}

void Accessibility::imageButtonsCanBePressedByAssistiveTechnology()
{
    Run run;
    const auto press = [](QWidget *button) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(button);
        QVERIFY(node->actionInterface());
        QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        Run::settle();
    };
    // A hidden sign cannot be pressed either.
    Run::click(run.welcome().imgnext1);
    press(run.animals().imgnext2);
    QCOMPARE(run.shown(), QStringList{"frmAn"});
    run.animals().txtan1->setText("cat");
    run.animals().txtan2->setText("dog");
    run.animals().txtan3->setText("owl");
    press(run.animals().imgnext2);
    QCOMPARE(run.shown(), QStringList{"frmanrea"});
    press(run.reasons().imgcancel3);
    QCOMPARE(run.ended.count(), 1);
}

void Accessibility::menuWorksByItsAccessLetters_data()
{
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("flashing");
    QTest::addColumn<int>("ended");
    QTest::newRow("B begins") << Qt::Key_B << QStringList{"frmAn"} << true << 0;
    QTest::newRow("F stops flashing") << Qt::Key_F << QStringList{"frmwelcome"} << false << 0;
    QTest::newRow("Q quits") << Qt::Key_Q << QStringList{} << true << 1;
}

void Accessibility::menuWorksByItsAccessLetters()
{
    QFETCH(Qt::Key, letter);
    QFETCH(QStringList, shown);
    QFETCH(bool, flashing);
    QFETCH(int, ended);
    Run run;
    QTest::keyClick(&run.welcome(), Qt::Key_M, Qt::AltModifier);
    QVERIFY(run.welcome().mnuMenu->isVisible());
    QTest::keyClick(run.welcome().mnuMenu, letter);
    Run::settle();
    QCOMPARE(run.shown(), shown);
    QCOMPARE(run.welcome().Timer3->isActive(), flashing);
    QCOMPARE(run.ended.count(), ended);
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
