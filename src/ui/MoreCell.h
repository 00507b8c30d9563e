#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>

class LTPushButton;

// The last row of a list that can load more: one centred button.
class MoreCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit MoreCell(const QRectF& frame, QWidget* parent = nullptr);

    bool hasMore = false;
    std::function<void()> moreBlock;
    LTPushButton* moreBtn = nullptr;

    void setHasMore(bool more);
    void moreAction();
    void changeLanguage();
    void changeThemeColor();
};
