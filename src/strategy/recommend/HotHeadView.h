#pragma once
#include "strategy/recommend/HotMO.h"
#include "strategy/recommend/StripHeadView.h"

#include <functional>

class HotHeadItem;

// The strip of hot categories: three tiles fill the visible width, the arrows page three at a time.
// The selection follows its category (product type and sub-type) across refreshes; the first
// non-empty list, and a refresh that drops the selected category, select and report a tile.
class HotHeadView final : public StripHeadView {
    Q_OBJECT
public:
    explicit HotHeadView(QWidget* parent = nullptr);

    bool firstLoad() const { return m_firstLoad; }
    std::function<void(qint64 idx, const HotMO::Ptr& mo)> selIdxBlock;
    qint64 idx() const { return m_idx; }
    const HotMO::Ptr& hotMO() const { return m_hotMO; }
    const HotMO::List& mos() const { return m_mos; }
    static constexpr qint64 pageNum = 3;

    void bindDatas(const HotMO::List& list);
    void selIdx(qint64 idx);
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

    bool m_firstLoad = true;
    qint64 m_idx = 0;
    HotMO::Ptr m_hotMO;
    HotMO::List m_mos;
};
