#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>

class LTPushButton;

// The load-more row at the end of a wallet list: a button as wide as its title plus 24.
class WQMoreFooterCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit WQMoreFooterCell(const QRectF& frame, QWidget* parent = nullptr);

    bool hasMore = true;
    std::function<void()> moreAction;
    LTPushButton* moreBtn = nullptr;

    void reloadBtn();
    void setHasMore(bool more);
    void moreBtnAction();
    static double cellH() { return 48; }
};
