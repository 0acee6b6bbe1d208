// SPDX-License-Identifier: GPL-3.0-or-later
#include "proposal_layout.h"

#include "flow_layout.h"

#include <QAbstractButton>
#include <QLabel>

#include <vector>

namespace tintavel {

void placeProposals(const FormControls& controls)
{
    QLabel* line = controls.caption(Caption::SeriesLine);
    std::vector<QAbstractButton*> offered;
    for (QAbstractButton* button : controls.proposals) {
        button->hide();
        if (!button->text().isEmpty())
            offered.push_back(button);
    }
    if (offered.empty()) {
        line->setGeometry(controls.seriesLinePlace);
        return;
    }
    const QRect room = controls.proposalRoom;
    // The words on one line where they fit, wrapped to the room's width otherwise.
    const int wordsWidth = line->fontMetrics().horizontalAdvance(line->text()) + 2;
    const QSize words = wordsWidth <= room.width()
                            ? QSize(wordsWidth, line->fontMetrics().height())
                            : QSize(room.width(), line->heightForWidth(room.width()));
    std::vector<QSize> sizes;
    for (const QAbstractButton* button : offered)
        sizes.push_back(button->sizeHint());
    const Flowed flowed = flowInLines(words, sizes, room);
    line->setGeometry(flowed.lead);
    for (std::size_t i = 0; i < flowed.items.size(); ++i) {
        offered[i]->setGeometry(flowed.items[i]);
        offered[i]->show();
    }
}

} // namespace tintavel
