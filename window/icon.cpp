// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace tintavel {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {TINTAVEL_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/icons/tintavel-%1.argb").arg(size));
        const QByteArray raw = pixels.uncompressedData();
        if (raw.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(raw.constData()), size, size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace tintavel
