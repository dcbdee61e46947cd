// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the loader of the user's pictures: whatever they
// are, it must answer, quickly, with a picture or with none.

#include "windows/picturefile.h"

#include <QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Image plugins, such as the icon reader, are found through the application.
    static QCoreApplication app(*argc, *argv);
    // Qt's readers warn about every odd byte; the fuzzer's own output matters.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage image = readPictureBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!image.isNull() && (image.width() > 1024 || image.height() > 1024))
        __builtin_trap();
    return 0;
}
