// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon to a square image: a PNG for the icon theme's fixed
// sizes, or, for a name ending in .argb, the raw premultiplied ARGB32 pixels that the
// window embeds (nothing to decode at start-up).
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon SVG SIZE OUTPUT.png|OUTPUT.argb\n");
        return 2;
    }
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    const int size = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[3]);
    if (output.endsWith(QLatin1String(".argb"))) {
        QFile raw(output);
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        return raw.open(QIODevice::WriteOnly) &&
                       raw.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes
                   ? 0
                   : 1;
    }
    return image.save(output, "PNG") ? 0 : 1;
}
