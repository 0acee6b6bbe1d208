// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "photo_result.h"

#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace tintavel {

// The bands of a photo's best reading, under the photo, in the reading's order: each a button
// with its colour's swatch and name, which offers its likely colours first, then every paint
// (a click, or Space); and the band count, fixed or left to the reader. Choosing reads the
// photo again: the window does so on `paintChosen` and `countChosen`. Screen readers hear each
// band, its colour and the others it may be.
class BandList : public QWidget {
    Q_OBJECT
public:
    explicit BandList(QWidget* parent = nullptr);

    // The first reading's bands along the body from its first end (read from the other where
    // `reversed`), the places whose paint the user fixed, the band count fixed, and the band to
    // check (from 1, in the reading's order), if any.
    void showBands(const std::vector<photo::ReadBand>& bands, bool reversed,
                   const std::vector<std::size_t>& fixed, std::optional<int> count,
                   std::optional<int> bandToCheck);
    void clearBands();

    // The button of a band, from 0 in the reading's order, and the band count's.
    QToolButton* bandButton(int band) const;
    QPushButton* countButton() const { return count_; }
    int bandCount() const { return static_cast<int>(buttons_.size()); }
    // The place along the body (from its first end) of a band in the reading's order.
    std::size_t placeOf(int band) const;
    // Offers the colours of the band at that place along the body, as a click on it does.
    void offerAt(std::size_t place);

signals:
    // A paint chosen for the band at that place along the body, from its first end.
    void paintChosen(std::size_t place, photo::BandColour paint);
    // The band count fixed, or left to the reader.
    void countChosen(std::optional<int> count);
    // The band whose button has the focus or the mouse, by its place along the body; none.
    void bandPointedAt(std::optional<std::size_t> place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offer(int band);

    QLabel* title_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    QPushButton* count_ = nullptr;
    std::vector<QToolButton*> buttons_;
    std::vector<photo::ReadBand> bands_; // in the reading's order
    bool reversed_ = false;
};

} // namespace tintavel
