#pragma once
#include "strategy/recommend/HotMO.h"
#include "ui/LTBaseView.h"

#include <functional>

class HotHeadItem;
class LTPushButton;
class LTSubBase;
class StripSwipe;

// The strip of hot categories: three tiles fill the visible width, the arrows page three at a time.
// The selection follows its category (product type and sub-type) across refreshes; the first
// non-empty list, and a refresh that drops the selected category, select and report a tile.
class HotHeadView final : public LTBaseView {
    Q_OBJECT
public:
    explicit HotHeadView(QWidget* parent = nullptr);

    double itemY = 12;
    double itemH = 84;
    double itemW = 84;
    bool firstLoad() const { return m_firstLoad; }
    std::function<void(qint64 idx, const HotMO::Ptr& mo)> selIdxBlock;
    qint64 idx() const { return m_idx; }
    const HotMO::Ptr& hotMO() const { return m_hotMO; }
    const HotMO::List& mos() const { return m_mos; }
    qint64 currentPage() const { return m_currentPage; }
    qint64 maxPage() const { return m_maxPage; }
    static constexpr qint64 pageNum = 3;

    LTSubBase* scView = nullptr;
    LTSubBase* docView = nullptr;
    LTSubBase* pageView = nullptr;
    LTPushButton* btn_pl = nullptr;
    LTPushButton* btn_pr = nullptr;

    void bindDatas(const HotMO::List& list);
    void selIdx(qint64 idx);
    void pageLeftAction();
    void pageRightAction();
    void scrollToPage(qint64 page, bool animate);
    // After the user's own scroll or drag of the strip: back to its page, or one page on.
    void scrollEnd();
    StripSwipe* swipe() const { return m_swipe; }
    // The horizontal offset the strip shows.
    double contentOffset() const;
    void configBtnImg();
    QString leftImageName() const { return m_leftImg; }
    QString rightImageName() const { return m_rightImg; }
    HotHeadItem* getItem(qint64 idx) const;
    void reloadScroll();
    void configColor_progressV(bool closed, qint64 idx, HotHeadItem* item);
    void logOutAction();

    void configSubsFrame() override { reloadScroll(); }
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void placeFrames();

    bool m_firstLoad = true;
    qint64 m_idx = 0;
    HotMO::Ptr m_hotMO;
    HotMO::List m_mos;
    qint64 m_currentPage = 0;
    qint64 m_maxPage = 1;
    StripSwipe* m_swipe = nullptr;
    QString m_leftImg;
    QString m_rightImg;
};
