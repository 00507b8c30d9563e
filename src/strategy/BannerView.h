#pragma once
#include "strategy/NewsBannerMo.h"
#include "ui/LTBaseView.h"

#include <functional>

class LTBaseIV;
class LTPushButton;
class LTSubBase;
class PageControlView;

// A row of banner images shown one page at a time, with arrows that wrap and page dots; it moves
// only when the user acts. A click on an image reports its page.
class BannerView final : public LTBaseView {
    Q_OBJECT
public:
    explicit BannerView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr long long kImageTagBase = 100;
    static constexpr long long kButtonTagBase = 200;

    const NewsBannerMo::List& imgList() const { return m_imgList; }
    std::function<void(qint64 page)> selectPageAction;
    qint64 allPage() const { return m_allPage; }
    qint64 curPage() const { return m_curPage; }

    LTSubBase* scroll = nullptr;
    LTSubBase* continerView = nullptr;
    PageControlView* pageView = nullptr;
    LTPushButton* leftBtn = nullptr;
    LTPushButton* rightBtn = nullptr;

    void setImgList(const NewsBannerMo::List& list);
    void setAllPage(qint64 count);
    void setCurPage(qint64 page);
    void reloadImgView();
    void choosePage(QWidget* sender);
    void leftPageAciton();
    void rightPageAciton();
    void reloadBtns();
    void startAnimation() {}
    // One animated step forward; nothing schedules it.
    void animationing();
    // The horizontal offset the images show.
    double contentOffset() const;
    LTBaseIV* imageView(qint64 i) const;

private:
    NewsBannerMo::List m_imgList;
    qint64 m_allPage = 1;
    qint64 m_curPage = 0;
};
