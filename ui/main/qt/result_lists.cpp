// SPDX-License-Identifier: MIT
#include "result_lists.h"

#include "result_list_model.h"

namespace grinmark {

// Routes each list operation either to a plain row store or, for the visible list, through a batch
// that endFill hands to the model. Outside a fill a change reaches the model at once. The model
// keeps a pointer to the description rows held here, so this object must not move or go while the
// model is still asked for them.
ResultLists::ResultLists(ResultListModel* smileys) : smileys_(smileys)
{
    smileys_->describeRowsBy(&descrs_);
}

void ResultLists::endFill()
{
    // Fills nest: only the end of the outermost one delivers, and an end without a beginning does
    // nothing.
    if (fills_ == 0 || --fills_ > 0)
        return;
    if (replacing_)
        smileys_->swapRows(incoming_);
    else
        smileys_->appendRows(incoming_);
    incoming_.clear();
    replacing_ = false;
}

int ResultLists::keptRows() const { return replacing_ ? 0 : smileys_->rowCount(); }

void ResultLists::clear(ResultList list)
{
    if (list != ResultList::Smileys) {
        hidden(list).clear();
        return;
    }
    // Rows collected earlier in the same fill are dropped too.
    incoming_.clear();
    if (fills_ > 0) {
        replacing_ = true;
    } else {
        smileys_->swapRows(incoming_);
        incoming_.clear();
    }
}

void ResultLists::append(ResultList list, std::u16string_view text)
{
    if (list != ResultList::Smileys) {
        hidden(list).append(text);
        return;
    }
    incoming_.append(text);
    if (fills_ == 0) {
        smileys_->appendRows(incoming_);
        incoming_.clear();
    }
}

int ResultLists::count(ResultList list) const
{
    if (list != ResultList::Smileys)
        return int(hidden(list).size());
    return keptRows() + int(incoming_.size());
}

std::u16string ResultLists::text(ResultList list, int row) const
{
    if (row < 0 || row >= count(list))
        return {};
    if (list != ResultList::Smileys)
        return hidden(list)[std::size_t(row)];
    // With 10 kept rows, row 12 is the batch's row 2.
    const int kept = keptRows();
    return row < kept ? smileys_->text(row) : incoming_[std::size_t(row - kept)];
}

}  // namespace grinmark
