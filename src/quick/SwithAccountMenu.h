#pragma once
#include "quick/SwithAccountMenuItem.h"
#include "ui/LTBaseView.h"

#include <QColor>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class LTPushButton;
class LTSubBase;
class QScrollArea;

// The quick top bar's account drop-down: one row per offered account kind (real first, then
// demo), a deposit button on the real row and a demo top-up button on the demo row. It covers the
// main window's content while open; picking a row reports it and closes the menu, a press anywhere
// else only closes it.
class SwithAccountMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit SwithAccountMenu(QWidget* parent = nullptr);

    static constexpr long long btnTag = 6688;
    static constexpr double maxCount = 2;
    static constexpr double topMar = 2;
    static constexpr double btmMar = 2;
    static constexpr double itemH = 38;
    static constexpr double itemTBMar = 6;
    static constexpr double itemLRMar = 6;
    static constexpr double kBtnW = 96;
    static constexpr double kBtnH = 24;

    std::function<void(qint64 idx, const QVariantMap& dict)> menuItemBlock;

    void configSubsFrame() override;
    // Where the list opens and its least width; the rows widen it to their widest texts, and it
    // moves left as far as it must to stay inside the menu.
    void configContentRect(const QRectF& rect);
    void configDatas(const QVariantList& datas);
    // Highlights the row and reports it.
    void setSelIdx(qint64 idx);
    // Highlights the row only (the row of the kind in use when the menu opens).
    void markSelIdx(qint64 idx);
    void selectItem(qint64 idx);
    void show(bool shown);
    void shut() { show(false); }
    bool showing() const { return m_showing; }
    qint64 selIdx() const { return m_selIdx; }
    double maxH() const { return m_maxH; }

    const QVariantList& datas() const { return m_datas; }
    QRectF listFrame() const;
    SwithAccountMenuItem* row(qint64 idx) const;
    LTPushButton* rechargeBtn() const { return m_rechargeBtn; }
    LTPushButton* customerBtn() const { return m_customerBtn; }
    // A button's frame in the list's document view.
    QRectF btnFrame(const LTPushButton* btn) const;

    void rechargeAction();
    void customerAction();
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configRightBtn();
    void styleButtons();

    bool m_showing = false;
    qint64 m_selIdx = 0;
    double m_maxH = 0;
    QVariantList m_datas;
    QRectF m_contentRect;
    SwithAccountMenuItem::Columns m_columns;
    QList<SwithAccountMenuItem*> m_rows;
    QScrollArea* m_scView = nullptr;
    LTSubBase* m_docView = nullptr;
    LTPushButton* m_rechargeBtn = nullptr;
    LTPushButton* m_customerBtn = nullptr;
};
