// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "label_painter.h"

#include <QWidget>

namespace tintavel {

// A page of a sheet as it will print, drawn by the same painter as the paper: the page, the
// outlines of its labels (which are not printed), those of a sheet partly used greyed.
class LabelPreview : public QWidget {
    Q_OBJECT
public:
    explicit LabelPreview(QWidget* parent = nullptr);

    // The job shown, and which of its pages (from 0); a job with no labels shows the sheet.
    void showJob(const LabelJob& job, int page);
    int page() const { return page_; }

    // Where a point of the page, in millimetres, lies on the widget.
    QPointF onWidget(QPointF millimetres) const;
    double pixelsPerMillimetre() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF origin() const;

    LabelJob job_;
    int page_ = 0;
};

} // namespace tintavel
