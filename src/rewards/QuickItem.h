/*
 * Declares a grid cell that shares its record with the owner and tells the owner about clicks
 * through a block. The owner sets index, block and record, and may change the record at any time
 * without making a new cell.
 */
#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTBaseIV;
class LTPushButton;
class QuickItemMO;
class WQLabel;

// One cell of the activity bar's grid: the button's picture and title, a red amount badge, and a
// transparent button over the whole cell.
class QuickItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit QuickItem(const QRectF& frame, QWidget* parent = nullptr);

    // An index is this base plus the position from 0, so position 3 has index 669.
    static constexpr long long kTagBase = 666;

    // Null empties the cell.
    void setMo(const std::shared_ptr<QuickItemMO>& mo);
    const std::shared_ptr<QuickItemMO>& mo() const { return m_mo; }
    void setIdx(long long idx);
    long long idx() const { return m_idx; }
    // The block gets the position from 0, without kTagBase, and a record that is null for an empty
    // cell.
    void setClickBlock(std::function<void(long long position, const std::shared_ptr<QuickItemMO>&)> block) { m_clickBlock = std::move(block); }
    void setRedTip(const QString& text);
    void hiddenRedTip();
    // Keeps the last text even after hiddenRedTip, so it does not tell whether the badge is
    // visible.
    const QString& redTip() const { return m_redTip; }
    void clickAction();

    LTBaseIV* iv() const { return m_iv; }
    WQLabel* lab() const { return m_lab; }
    WQLabel* redTipLab() const { return m_redTipLab; }
    LTPushButton* bgBtn() const { return m_bgBtn; }

    void changeThemeColor() override;

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    std::shared_ptr<QuickItemMO> m_mo;
    long long m_idx = kTagBase;
    std::function<void(long long, const std::shared_ptr<QuickItemMO>&)> m_clickBlock;
    QString m_redTip;
    LTBaseIV* m_iv = nullptr;
    WQLabel* m_lab = nullptr;
    WQLabel* m_redTipLab = nullptr;
    LTPushButton* m_bgBtn = nullptr;
};
