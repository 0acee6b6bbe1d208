// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A folder of labelled photos, as the benchmarks read it: labels.csv, one photo a row (file,
// value_ohm, band_count, bands, bands_source, tolerance, body, x1, y1, x2, y2, source_repo,
// source_path, ...).

#include "photo_vocabulary.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <vector>

namespace tintavel::bench {

struct LabelledPhoto {
    QString folder;
    QString file;
    long long milliohms = 0;
    int bandCount = 0;
    QString bands;  // "yellow-violet-red-gold"
    QString body;   // "beige"
    QString series; // the value series, from the source's file name
    photo::Point first;
    photo::Point second;
};

// The series a photo belongs to: the source file's name up to its frame number
// ("100R_1-4W_-16-_jpg.rf..." is "100R_1-4W").
inline QString seriesOf(const QString& sourcePath, const QString& file)
{
    const QString name = QFileInfo(sourcePath.isEmpty() ? file : sourcePath).fileName();
    const qsizetype frame = name.indexOf(QStringLiteral("_-"));
    return frame > 0 ? name.left(frame) : name;
}

inline std::vector<LabelledPhoto> readLabelled(const QString& folder)
{
    std::vector<LabelledPhoto> all;
    QFile file(folder + QStringLiteral("/labels.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return all;
    QTextStream in(&file);
    const QStringList header = in.readLine().split(QLatin1Char(','));
    const auto column = [&header](const char* name) { return header.indexOf(QLatin1String(name)); };
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        if (cells.size() < header.size() - 1)
            continue;
        const auto cell = [&](const char* name) {
            const qsizetype at = column(name);
            return at >= 0 && at < cells.size() ? cells[at] : QString();
        };
        LabelledPhoto photo;
        photo.folder = folder;
        photo.file = cell("file");
        photo.milliohms = std::llround(cell("value_ohm").toDouble() * 1000);
        photo.bandCount = cell("band_count").toInt();
        photo.bands = cell("bands");
        photo.body = cell("body");
        photo.series = seriesOf(cell("source_path"), photo.file);
        photo.first = {cell("x1").toDouble(), cell("y1").toDouble()};
        photo.second = {cell("x2").toDouble(), cell("y2").toDouble()};
        all.push_back(photo);
    }
    return all;
}

} // namespace tintavel::bench
