// SPDX-License-Identifier: MIT
// The three result lists behind the window's list operations: lstSmileys'
// rows, and lstDescrs and lstCategories, which are never shown and so are
// plain rows of text beside it. While a fill runs, lstSmileys' new rows are
// collected and reach the view in one batch when the fill ends.
#pragma once

#include <string>
#include <string_view>

#include "browse/window_controls.h"
#include "result_row_store.h"

namespace grinmark {

class ResultListModel;

class ResultLists {
public:
    explicit ResultLists(ResultListModel* smileys);

    void beginFill() { ++fills_; }
    void endFill();

    void clear(ResultList list);
    void append(ResultList list, std::u16string_view text);
    int count(ResultList list) const;
    // An empty text for a row that is not there.
    std::u16string text(ResultList list, int row) const;

private:
    RowStore& hidden(ResultList list) { return list == ResultList::Descrs ? descrs_ : categories_; }
    const RowStore& hidden(ResultList list) const
    {
        return list == ResultList::Descrs ? descrs_ : categories_;
    }
    // lstSmileys' rows that stay in the view through the running fill.
    int keptRows() const;

    ResultListModel* smileys_;
    RowStore descrs_, categories_;
    int fills_ = 0;
    bool replacing_ = false;  // the running fill emptied lstSmileys
    RowStore incoming_;
};

}  // namespace grinmark
