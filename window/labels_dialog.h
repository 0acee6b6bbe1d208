// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "label_painter.h"
#include "label_sheet.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tintavel {

class Announcer;
class LabelPreview;

// A sheet of labels for drawers and bags: values typed as the value field reads them and a
// series between two bounds, the sheet (L7157, 5260 or one's own) and how it is printed,
// the page previewed as it will print, then printed through the print dialog or saved as
// a PDF. A value that is no value is named, and no label is printed for it.
class LabelsDialog : public QDialog {
    Q_OBJECT
public:
    explicit LabelsDialog(QWidget* parent = nullptr);

    // What would print now.
    const LabelJob& job() const { return job_; }
    // Why some values are none, one to a line; empty where every one is.
    QString refusals() const;
    // The line under the preview: how many labels and pages, or what is wrong.
    QString status() const;
    LabelPreview* preview() const { return preview_; }

    // Writes the sheet as a PDF at `path`; the problem, empty once written.
    QString savePdf(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSheetFields();
    void showSheet(int index);
    Sheet sheetNow() const;
    SheetOptions optionsNow() const;
    void refresh();
    void showPage(int page);
    void print();
    void choosePdf();

    QLineEdit* values_ = nullptr;
    QCheckBox* series_ = nullptr;
    QComboBox* seriesName_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* refused_ = nullptr;
    QComboBox* sheet_ = nullptr;
    // One's own sheet: page, label, columns and rows, margins, pitch.
    std::array<QDoubleSpinBox*, 8> lengths_{};
    std::array<QSpinBox*, 2> counts_{};
    QDoubleSpinBox* offsetX_ = nullptr;
    QDoubleSpinBox* offsetY_ = nullptr;
    QDoubleSpinBox* scale_ = nullptr;
    QSpinBox* first_ = nullptr;
    QCheckBox* fold_ = nullptr;
    LabelPreview* preview_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* pageLine_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    Announcer* announcer_ = nullptr;

    LabelJob job_;
    QString problem_; // what keeps the sheet from printing
    bool updating_ = false;
};

} // namespace tintavel
