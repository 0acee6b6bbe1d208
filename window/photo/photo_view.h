// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <optional>

namespace tintavel {

// A photo, zoomed, on which the user marks the two ends of a resistor's body: two clicks, or
// one drag; each end is dragged, or moved by the arrow keys once selected (Tab selects the
// other); Space puts both in the middle of what shows, for a start from the keyboard. The
// image shown may be smaller than the photo: the ends are in the photo's pixels.
class PhotoView : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);

    // The picture shown, and the size of the photo it stands for.
    void setPhoto(const QImage& shown, QSize photoSize);
    QSize photoSize() const { return photoSize_; }

    // Photo pixels per screen pixel... the other way: screen pixels per photo pixel.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The zoom at which the whole photo fits `room`.
    double zoomToFit(QSize room) const;

    const std::array<std::optional<QPointF>, 2>& ends() const { return ends_; }
    void setEnds(QPointF first, QPointF second);
    // The end the arrow keys move: 0 or 1, or none.
    std::optional<int> selectedEnd() const { return selected_; }
    void selectEnd(int end);

    QSize sizeHint() const override;

signals:
    // Both ends are set and one has been put down (a click, a drag ended, a key).
    void endsChanged(QPointF first, QPointF second);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointF toPhoto(QPointF widget) const;
    QPointF toWidget(QPointF photo) const;
    std::optional<int> endAt(QPointF widget) const;
    QPointF clamped(QPointF photo) const;
    void moveSelected(QPointF by);
    void announceEnds();

    QImage shown_;
    QSize photoSize_;
    double zoom_ = 1;
    std::array<std::optional<QPointF>, 2> ends_;
    std::optional<int> selected_;
    std::optional<int> dragging_;
    QPointF pressedAt_;
    bool marking_ = false; // a press that set the first end: a drag sets the second
};

} // namespace tintavel
