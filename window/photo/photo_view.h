// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace tintavel {

// A photo, zoomed, on which the user shows a resistor's body: one click on it (the body
// through it is then sought), two clicks on its ends, or one drag from end to end; each end is
// dragged, or moved by the arrow keys once selected (Tab selects the other); Space puts both in
// the middle of what shows, for a start from the keyboard. The body as found and the bands of
// its best reading are marked beside it, thin, never over it: a line along one side with a
// tick at each end, a numbered mark at each band on the other side. The image shown may be
// smaller than the photo: places are in the photo's pixels.
class PhotoView : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);

    // The picture shown, and the size of the photo it stands for.
    void setPhoto(const QImage& shown, QSize photoSize);
    QSize photoSize() const { return photoSize_; }

    // Screen pixels per photo pixel.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The zoom at which the whole photo fits `room`, four times its pixels at most.
    double zoomToFit(QSize room) const;

    const std::array<std::optional<QPointF>, 2>& ends() const { return ends_; }
    // Both ends put down as the user would (Space, a test): endsChanged follows.
    void setEnds(QPointF first, QPointF second);
    // Both ends where the program found them (through a click, or in the whole photo); no
    // signal follows, and a click waiting for its second stays so.
    void placeEnds(QPointF first, QPointF second);
    // The body as the reader found it, beside which the marks go and along which its bands
    // are: its ends and half its width. Until ends are put down again.
    void showBody(QPointF first, QPointF second, double halfWidth);
    // The end the arrow keys move: 0 or 1, or none.
    std::optional<int> selectedEnd() const { return selected_; }
    void selectEnd(int end);
    // A lone click, waiting for a second one that would make the two ends.
    std::optional<QPointF> waitingClick() const { return waiting_; }
    // The middle of the ends, in the photo's pixels; none without them.
    std::optional<QPointF> middle() const;

    // A band of the best reading, marked beside the body: its middle as a share of the body's
    // length from its first end, and its colour.
    struct BandMark {
        double place = 0;
        QColor colour;
    };
    // The bands marked, one of them pointed at as the band to check, or none.
    void showBands(std::vector<BandMark> bands, std::optional<int> unsure);
    // The band chosen in the list under the photo, marked the more.
    void chooseBand(std::optional<int> band);
    const std::vector<BandMark>& bands() const { return bands_; }

    QSize sizeHint() const override;

signals:
    // Both ends are set and one has been put down (a click, a drag ended, a key).
    void endsChanged(QPointF first, QPointF second);
    // One click, on no end and with no click waiting: the body through it is to be sought.
    void clicked(QPointF place);
    // A click on a band's mark: that band (from the body's first end), to be mended.
    void bandClicked(int band);
    // Tab selected an end (0 or 1), for the arrow keys to move.
    void endSelected(int end, QPointF place);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointF toPhoto(QPointF widget) const;
    QPointF toWidget(QPointF photo) const;
    std::optional<int> endAt(QPointF widget) const;
    std::optional<int> bandAt(QPointF widget) const;
    // Where a band's mark lies and how large, in the view's pixels.
    QRectF bandMark(std::size_t band) const;
    QPointF clamped(QPointF photo) const;
    void moveSelected(QPointF by);
    void announceEnds();
    void forgetBody();
    void paintMarks(QPainter& painter) const;

    QImage shown_;
    QSize photoSize_;
    double zoom_ = 1;
    std::array<std::optional<QPointF>, 2> ends_;
    // The body as the reader found it, in the photo's pixels; none until it is.
    struct Body {
        QPointF first;
        QPointF second;
        double halfWidth = 0;
    };
    std::optional<Body> body_;
    std::vector<BandMark> bands_;
    std::optional<int> unsure_;
    std::optional<int> chosenBand_;
    std::optional<int> selected_;
    std::optional<int> dragging_;
    std::optional<QPointF> waiting_;
    QPointF pressedAt_;
    bool marking_ = false; // a press on no end: a click, or a drag that marks both ends
};

} // namespace tintavel
