#pragma once
#include "strategy/recommend/HotMO.h"
#include "ui/LTBaseView.h"

#include <functional>

class HotProgressView;
class LTBaseIV;
class LTPushButton;
class WQLabel;

// One tile of the hot-category strip: the heat gauge with its score (or the closed mark) and the
// category's name; bigger gauge and darker name while selected.
class HotHeadItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit HotHeadItem(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr long long kTagBase = 1098;

    bool sel() const { return m_sel; }
    void setSel(bool sel);
    void bindData(const HotMO::Ptr& mo);
    const HotMO::Ptr& mo() const { return m_mo; }
    void configFrame_progressAndLab();
    LTBaseIV* icon_xs();
    void bgAction();

    HotProgressView* progressView = nullptr;
    std::function<void(qint64 idx)> selIdxBlock;
    LTPushButton* bgBtn = nullptr;
    WQLabel* lab = nullptr;
    WQLabel* nameLab = nullptr;

    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    void fitName();

    bool m_sel = false;
    HotMO::Ptr m_mo;
    LTBaseIV* m_iconXs = nullptr;
};
