// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing the welcome window's picture with a file the user picks.

#include "testkit.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// A picture of one colour, in a file format's bytes.
QByteArray encoded(QColor color, QSize size, const char *format)
{
    // The buffer writes straight into bytes, so the array holds the whole encoded file once save
    // returns. The fill covers every pixel with the one colour, which lets a test sample any point
    // and know what to expect.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The default size is the one the picture widget keeps on screen, 35 by 38, so a plain bmp(colour)
// needs no stretching.
QByteArray bmp(QColor color, QSize size = {35, 38})
{
    return encoded(color, size, "BMP");
}

QByteArray png(QColor color, QSize size = {20, 20})
{
    return encoded(color, size, "PNG");
}

// Appends the value in little-endian order on any host, taking exactly as many bytes as T has.
// Callers name T outright because a bare literal would be deduced as int and fill four bytes where
// a header field has two.
template <class T> void put(QByteArray &bytes, T value)
{
    T le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
}

// An icon file whose entries are 32-bit bitmaps of one colour each, in this order.
QByteArray ico(const QList<QPair<int, QColor>> &entries)
{
    // The bitmaps are built first because each directory entry must state the length and offset of
    // its image, and the directory comes before them in the file.
    QList<QByteArray> images;
    for (const auto &[side, color] : entries) {
        QByteArray dib;
        put<quint32>(dib, 40);
        put<qint32>(dib, side);
        // Icon bitmaps declare twice their height: the colour rows and the mask rows are counted
        // together, so a 16-pixel entry says 32.
        put<qint32>(dib, side * 2);
        put<quint16>(dib, 1);
        put<quint16>(dib, 32);
        put<quint32>(dib, 0);
        put<quint32>(dib, 0);
        put<qint32>(dib, 0);
        put<qint32>(dib, 0);
        put<quint32>(dib, 0);
        put<quint32>(dib, 0);
        for (int i = 0; i < side * side; ++i) {
            dib.append(char(color.blue())).append(char(color.green())).append(char(color.red()));
            dib.append(char(255));
        }
        // Mask rows hold one bit per pixel and are padded to four bytes: 16 and 32 pixels both
        // take 4 bytes, 48 takes 8. A 16-pixel image is thus 40 + 1024 + 64 = 1128 bytes, and a
        // 32-pixel one 40 + 4096 + 128 = 4264.
        const int maskStride = ((side + 31) / 32) * 4;
        dib.append(QByteArray(maskStride * side, '\0'));
        images << dib;
    }
    QByteArray file;
    put<quint16>(file, 0);
    put<quint16>(file, 1);
    put<quint16>(file, quint16(images.size()));
    // The first image follows the 6-byte header and one 16-byte entry per image. With two entries
    // it starts at 38; after a 16-pixel image of 1128 bytes, the second starts at 1166.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const int side = entries[i].first;
        // Width and height have one byte each here, so this helper suits sides up to 255; a
        // 256-pixel entry is written as 0, as icoWithPng does.
        file.append(char(side)).append(char(side)).append(char(0)).append(char(0));
        put<quint16>(file, 1);
        put<quint16>(file, 32);
        put<quint32>(file, quint32(images[i].size()));
        put<quint32>(file, offset);
        offset += images[i].size();
    }
    for (const QByteArray &image : images)
        file += image;
    return file;
}

// A bitmap header declaring an enormous picture over a little data.
QByteArray hugeBmp()
{
    QByteArray bytes = bmp(Qt::red, {120, 120});
    // Bytes 18 and 22 hold the width and height in a bitmap file. Only these are overwritten, so
    // the header claims 256 million pixels while the data still covers 120 by 120.
    qToLittleEndian<qint32>(16000, bytes.data() + 18);
    qToLittleEndian<qint32>(16000, bytes.data() + 22);
    return bytes;
}

// An icon file whose one entry is a compressed 256-pixel picture.
QByteArray icoWithPng()
{
    const QByteArray picture = png(Qt::darkCyan, {256, 256});
    QByteArray file;
    put<quint16>(file, 0);
    put<quint16>(file, 1);
    put<quint16>(file, 1);
    file.append(char(0)).append(char(0)).append(char(0)).append(char(0)); // 0 stands for 256
    put<quint16>(file, 1);
    put<quint16>(file, 32);
    put<quint32>(file, quint32(picture.size()));
    // The picture starts right after the header and the single entry: 6 + 16 = 22.
    put<quint32>(file, 22);
    return file + picture;
}

// An icon header announcing 65,535 entries, and nothing after it.
QByteArray icoAnnouncingEntries()
{
    QByteArray file;
    put<quint16>(file, 0);
    put<quint16>(file, 1);
    put<quint16>(file, 65535);
    return file;
}

// Replaced means the new picture is shown without a message. The other two keep the old picture
// and bring up a warning, and differ in its text: Teased answers a file name that is not accepted,
// Unreadable answers contents that cannot be used.
enum class Outcome { Replaced, Teased, Unreadable };

// Compared character for character, including the two spaces between the sentences.
const QString teasing = "The selected file is invalid.  I might have known you right-handers "
                        "can't do anything left.";

} // namespace

// Lets Outcome travel through the test table as a QVariant. It has to stand outside the unnamed
// namespace, since it specialises a Qt template.
Q_DECLARE_METATYPE(Outcome)

class PictureFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each row as well as after each test, so a dialog nobody expected, or
    // an answer left unused, fails the row that caused it instead of disturbing the next.
    void cleanup()
    {
        QCOMPARE(dialogs::unexpected(), 0);
        QCOMPARE(dialogs::pending(), 0);
    }

    void choosingAFile_data();
    void choosingAFile();
    void theDialogAsksWithItsOwnTitleAndFilter();
    void cancellingChangesNothing();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
};

void PictureFile::choosingAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QColor>("seen");
    QTest::addColumn<QSize>("size");

    // An invalid colour, filling the column in rows where the old picture must stay; choosingAFile
    // does not read it there.
    const QColor unchanged;
    QTest::newRow("bitmap") << "left.bmp" << bmp(Qt::blue) << Outcome::Replaced << QColor(Qt::blue)
                            << QSize(35, 38);
    QTest::newRow("big bitmap is stretched down") << "big.bmp" << bmp(Qt::green, {300, 200})
                                                  << Outcome::Replaced << QColor(Qt::green)
                                                  << QSize(300, 200);
    // The largest entry stands in the middle, so taking simply the first or the last one would
    // fail.
    QTest::newRow("icon gives its largest entry")
            << "many.ico" << ico({{16, Qt::blue}, {48, Qt::red}, {32, Qt::green}})
            << Outcome::Replaced << QColor(Qt::red) << QSize(48, 48);
    // The contents decide how the file is decoded; the name only has to be an accepted one.
    QTest::newRow("picture of another kind under a bitmap's name")
            << "really.bmp" << png(Qt::cyan) << Outcome::Replaced << QColor(Qt::cyan) << QSize(20, 20);
    // The same bytes as in the first row, so the capitals alone bring the refusal.
    QTest::newRow("name in capitals") << "LEFT.BMP" << bmp(Qt::blue) << Outcome::Teased << unchanged
                                      << QSize();
    QTest::newRow("another kind of name") << "left.png" << png(Qt::blue) << Outcome::Teased
                                          << unchanged << QSize();
    QTest::newRow("empty") << "empty.bmp" << QByteArray() << Outcome::Unreadable << unchanged
                           << QSize();
    // At three bytes a pixel, 35 by 38 pixels need 3990 bytes, so 1500 keep the header whole and
    // run out among the rows.
    QTest::newRow("cut short") << "short.bmp" << bmp(Qt::blue).left(1500) << Outcome::Unreadable
                               << unchanged << QSize();
    QTest::newRow("not a picture") << "notes.ico" << QByteArray("just some words\n")
                                   << Outcome::Unreadable << unchanged << QSize();
    QTest::newRow("declares a huge size") << "huge.bmp" << hugeBmp() << Outcome::Unreadable
                                          << unchanged << QSize();
    // The first entry ends at byte 1166 and the second would end at 5430. Cutting at 3000 leaves
    // the smaller one whole, and that one must be shown rather than the file refused.
    QTest::newRow("icon cut short") << "short.ico"
                                    << ico({{16, Qt::blue}, {32, Qt::green}}).left(3000)
                                    << Outcome::Replaced << QColor(Qt::blue) << QSize(16, 16);
    QTest::newRow("icon with a compressed 256-pixel entry")
            << "large.ico" << icoWithPng() << Outcome::Replaced << QColor(Qt::darkCyan)
            << QSize(256, 256);
    // The directory alone would take 65,535 × 16 bytes, while the file ends after 6.
    QTest::newRow("icon announcing 65,535 entries, none present")
            << "empty.ico" << icoAnnouncingEntries() << Outcome::Unreadable << unchanged << QSize();
    // The bitmap at the front is complete; the 9 MiB of zeros behind it are what make the file too
    // long to accept.
    QTest::newRow("larger than any picture needs")
            << "vast.bmp" << bmp(Qt::blue) + QByteArray(9 * 1024 * 1024, '\0') << Outcome::Unreadable
            << unchanged << QSize();
    // Found by the fuzzer: later entries whose sizes overflowed the checks;
    // the one sound entry, 8 pixels square, is shown.
    QFile found(QFINDTESTDATA("fuzz/found/icon-entry-sizes-overflow.ico"));
    QVERIFY(found.open(QIODevice::ReadOnly));
    // The invalid colour makes choosingAFile skip its colour checks, so this row checks the size
    // of the picture and the absence of a message.
    QTest::newRow("icon with absurd entry sizes") << "absurd.ico" << found.readAll()
                                                  << Outcome::Replaced << QColor() << QSize(8, 8);
    // Found by the fuzzer: a GIF said to be 65 by 44 pixels that decodes 11,403 wide.
    QFile wide(QFINDTESTDATA("fuzz/found/gif-decodes-wider-than-declared.gif"));
    QVERIFY(wide.open(QIODevice::ReadOnly));
    // Named as a bitmap so that the contents are what gets refused; a name that is not accepted
    // would bring the teasing instead.
    QTest::newRow("picture that decodes wider than it declares")
            << "wide.bmp" << wide.readAll() << Outcome::Unreadable << unchanged << QSize();
    // The single image runs from byte 22 to 4286, so 1000 bytes leave no entry to fall back on,
    // unlike the icon cut short above.
    QTest::newRow("icon with every entry cut short")
            << "broken.ico" << ico({{32, Qt::green}}).left(1000) << Outcome::Unreadable << unchanged
            << QSize();
}

void PictureFile::choosingAFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(Outcome, outcome);
    QFETCH(QColor, seen);
    QFETCH(QSize, size);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes what QFile still buffers; otherwise the program could find a shorter file
    // than the row describes.
    file.close();

    Run run;
    Picture *picture = run.welcome().imgpsych;
    const QImage before = picture->pixmap().toImage();
    Log log;
    // Answers are queued before the click, because the click itself brings up the dialogs. A
    // refused file needs a second answer for the warning that follows the file dialog.
    dialogs::answerNext(pickFile(log, path));
    if (outcome != Outcome::Replaced)
        dialogs::answerNext(pressOk(log));
    Run::click(picture);

    QCOMPARE(log.size(), outcome == Outcome::Replaced ? 1 : 2);
    // The widget keeps its size whatever was loaded, while the pixmap below keeps the file's own
    // size; the stretching happens in drawing.
    QCOMPARE(picture->size(), QSize(35, 38));
    if (outcome == Outcome::Replaced) {
        QCOMPARE(picture->pixmap().size(), size);
        if (seen.isValid()) {
            // Opposite corners of the 35 by 38 widget. A 20 by 20 picture drawn unstretched would
            // miss the second one.
            QCOMPARE(colorAt(*picture, {0, 0}), seen);
            QCOMPARE(colorAt(*picture, {34, 37}), seen);
        }
        return;
    }
    QCOMPARE(picture->pixmap().toImage(), before);
    // Entry 0 is the file dialog, entry 1 the warning.
    const Shown &message = log[1];
    QCOMPARE(message.kind, "message");
    QCOMPARE(message.title, "Mindprint");
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.buttons, QStringList{"OK"});
    if (outcome == Outcome::Teased)
        QCOMPARE(message.text, teasing);
    else
        QVERIFY2(message.text.startsWith("Mindprint could not read this file as a picture"),
                 qPrintable(message.text));
}

void PictureFile::theDialogAsksWithItsOwnTitleAndFilter()
{
    Run run;
    Log log;
    dialogs::answerNext(cancel(log));
    Run::click(run.welcome().imgpsych);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].kind, "file");
    QCOMPARE(log[0].title, "SO, you don't like the left hand icon.  Here, change it.");
    QCOMPARE(log[0].filters.size(), 1);
}

void PictureFile::cancellingChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("first.bmp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bmp(Qt::yellow));
    file.close();

    Run run;
    Picture *picture = run.welcome().imgpsych;
    const QImage hand = picture->pixmap().toImage();
    Log log;
    // Before any choice, and after one: a cancel shows nothing and keeps the picture.
    dialogs::answerNext(cancel(log));
    Run::click(picture);
    QCOMPARE(picture->pixmap().toImage(), hand);
    dialogs::answerNext(pickFile(log, path));
    Run::click(picture);
    // The middle of the 35 by 38 widget.
    QCOMPARE(colorAt(*picture, {17, 19}), QColor(Qt::yellow));
    // With the file gone, the yellow seen after the second cancel can only come from the picture
    // already held.
    QVERIFY(QFile::remove(path));
    dialogs::answerNext(cancel(log));
    Run::click(picture);
    // One entry for each of the three file dialogs: neither the cancels nor the good file brought
    // a message.
    QCOMPARE(log.size(), 3);
    QCOMPARE(colorAt(*picture, {17, 19}), QColor(Qt::yellow));
}

void PictureFile::onlyARegularFileIsRead_data()
{
    // The rows give bare names, which the test completes with its temporary folder. They end in
    // .ico or .bmp, so that the refusal concerns what lies behind the name and not the name
    // itself.
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "folder.ico";
    QTest::newRow("link to a folder") << "tofolder.ico";
    QTest::newRow("missing") << "missing.bmp";
    QTest::newRow("link to a device") << "zero.bmp";
    QTest::newRow("pipe") << "pipe.bmp";
}

void PictureFile::onlyARegularFileIsRead()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    // Everything but missing.bmp is created for each row, though a row picks just one of them.
    QVERIFY(QDir(dir.path()).mkdir("folder.ico"));
    QVERIFY(QFile::link(dir.filePath("folder.ico"), dir.filePath("tofolder.ico")));
    // Reading this device yields zeros without end, so a loader that reads to the end of the file
    // would not return.
    QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.bmp")));
    // Opening a pipe with no writer would block: the loader must not try.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.bmp")).constData(), 0600), 0);
    path = dir.filePath(path);
    Run run;
    const QImage hand = run.welcome().imgpsych->pixmap().toImage();
    Log log;
    dialogs::answerNext(pickFile(log, path));
    dialogs::answerNext(pressOk(log));
    Run::click(run.welcome().imgpsych);
    QCOMPARE(log.size(), 2);
    QVERIFY(log[1].text.startsWith("Mindprint could not read this file as a picture"));
    QCOMPARE(run.welcome().imgpsych->pixmap().toImage(), hand);
}

QTEST_MAIN(PictureFile)
#include "tst_picturefile.moc"
