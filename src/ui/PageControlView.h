#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class WQImageView;

// The page indicator under a banner: one 12 × 5 bar per page, centred, the current one coloured.
// Pointing at a bar or clicking it selects that page. Bars are tagged 200 + page.
class PageControlView final : public LTBaseView {
    Q_OBJECT
public:
    explicit PageControlView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr long long kBarTagBase = 200;

    qint64 allPage = 1;
    qint64 curPage = 0;
    QColor selCor;
    QColor norCor;
    std::function<void(qint64)> selectPageAction;

    void setAllPage(qint64 count);
    void setCurPage(qint64 page);
    void reloadView();
    void mouseInWithPage(qint64 page);
    void choosePage(WQImageView* bar);
    WQImageView* bar(qint64 page) const;
};
