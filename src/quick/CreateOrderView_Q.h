#pragma once
#include "model/QuoteObserver.h"
#include "quick/QuickOrderRoad.h"
#include "ui/LTBaseView.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class LTAttributedString;
class ProductMO;

// The quick tab's floating order panel: the stake and the way of paying (each opening a menu of
// the middle view), the up and down buttons, and, expanded, the profit, the stop distances and the
// stop prices at the current price. It can be dragged anywhere over the middle view.
class CreateOrderView_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit CreateOrderView_Q(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double tipMinW = 75;
    static constexpr double btnMinW = 66;
    // The pay-type box's narrowest width and the room its arrow and margins take beside the text.
    static constexpr double payTypeMinW = 132;
    static constexpr double boardTextPad = 31;
    static constexpr double showBtnW = 18;
    static constexpr double kStripH = 60;
    // A direction button's room beside its title, and the least room it keeps when the panel must
    // be narrower than it would be.
    static constexpr double dirTextPad = 66;
    static constexpr double dirTextMinPad = 24;

    // Menus of the middle view, opened under the given point of this panel.
    std::function<void(double x, double y)> showMenuBlock;
    std::function<void(double x, double y)> showPayTypeMenuBlock;
    std::function<void()> hideMenuBlock;

    // The stake chosen in the amount menu (its title, "$" and the amount).
    void configMenuIdx(qint64 idx, const QString& text);
    // The way of paying chosen in the pay-type menu (0 balance, 1 voucher) and its text.
    void configPayTypeMenuIdx(qint64 idx, const LTAttributedString& abs);

    // A press of the up (tag 2) or down (tag 1) button.
    void buyAction(int tag);
    void showPriceMenu();
    void showPayTypeMenu();
    void showBigAction();
    void setShowBtm(bool show);
    void setShowMenu_Price(bool show);
    void setShowMenu_PayType(bool show);
    // The buttons' colours: normal, or the button not pressed greyed while the order is sent.
    void sellBuyBtnConfig(bool enabled);
    void nfc_ChangeProductMO();
    // Moves the panel as a drag does: its top left to the point, the whole panel kept inside its
    // parent.
    void dragTo(const QPointF& topLeft);
    // The widest the panel may be (0: no limit). Past it the direction buttons give up room beside
    // their titles first, then the pay-type box shortens its text.
    void setMaxWidth(double width);
    double maxWidth() const { return m_maxW; }

    void config_profits();
    void config_SL_New();
    void config_SL(const QString& price);
    // "take profit/stop loss" at the price, each with the price's decimals; empty when unknown.
    static QString stopPrices(const ProductMO& mo, const QString& price);

    bool showBtm() const { return m_showBtm; }
    bool userMoved() const { return m_userMoved; }
    bool busy() const { return m_road.busy(); }
    bool sending() const { return m_sending; }
    bool isSellOrder() const { return m_isSellOrder; }
    qint64 selIdx() const { return m_selIdx; }
    qint64 selPayTypeIdx() const { return m_selPayTypeIdx; }
    const QString& selText() const { return m_selText; }
    const QString& selPrice() const { return m_selPrice; }
    const QString& payTypeText() const { return m_payTypeText; }
    const QString& profitsText() const { return m_profitsText; }
    const QString& plText() const { return m_plText; }
    const QString& closeText() const { return m_closeText; }
    const std::shared_ptr<ProductMO>& mo() const { return m_mo; }

    QRectF priceBtnRect() const { return m_priceBtn; }
    QRectF payTypeBtnRect() const { return m_payTypeBtn; }
    // The pay-type text as drawn in its box.
    QString payTypeShown() const;
    QRectF buyBtnRect() const { return m_buyBtn; }
    QRectF sellBtnRect() const { return m_sellBtn; }
    QRectF showBigBtnRect() const;
    // The detail rows (0 profit, 1 distances, 2 prices): where each caption and its info icon are.
    QRectF captionRect(int row) const;
    QRectF descRect(int row) const;
    // The info icon's picture: "QD_desc1" while the pointer is on it, "QD_desc" otherwise.
    static QString getDescImgName(bool entered);
    bool showingTolTipSell() const { return m_showing_toltip_sell; }
    bool showingTolTipBuy() const { return m_showing_toltip_buy; }
    // A shown price tip of a direction button takes a fresh text with the current price.
    void updateToplTip();
    void hideTipsAction();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // See-through stand-ins over the painted expand and payment buttons, found by name by the coach
    // marks that point at them.
    void placeGuideAnchors();
    QWidget* m_showBigAnchor = nullptr;
    QWidget* m_payTypeAnchor = nullptr;

    void configTopViewText();
    void observeQuotes();
    void moveTo(const QPointF& topLeft);
    QString buysellToltip() const;

    // What the pointer is on, for the tips: a direction button, an info icon or a row caption.
    enum class Hover { None, Buy, Sell, ProfitDesc, PLDesc, CloseDesc, ProfitCaption, PLCaption, CloseCaption };
    Hover hoverAt(const QPointF& p) const;
    void hoverTo(Hover part, const QMouseEvent& event);
    // The app's mouse tip at a point of this panel, gone by itself after ten seconds.
    void showTip(const QString& text, const QPointF& local);
    void cancelShowTolTip();
    QString rowCaption(int row) const;
    // The room of a row's caption and the font it is drawn in: the row's font stepped down until the
    // caption fits its room (it is cut only past three quarters of the size).
    double captionRoom(int row) const;
    QFont rowCaptionFont(int row) const;

    Hover m_hover = Hover::None;
    bool m_showing_toltip_sell = false;
    bool m_showing_toltip_buy = false;
    bool m_tipShown = false;

    bool m_showBtm = false;
    bool m_showMenu_Price = false;
    bool m_showMenu_PayType = false;
    bool m_isSellOrder = false;
    bool m_sending = false;
    bool m_dragging = false;
    bool m_userMoved = false;
    QPointF m_dragOffset;
    qint64 m_selIdx = 0;
    qint64 m_selPayTypeIdx = 0;
    QString m_selText, m_selPrice, m_payTypeText;
    QString m_profitsText, m_plText, m_closeText;
    QString m_tipText, m_payTypeTipText, m_buyTitle, m_sellTitle;
    QString m_profitsTip, m_plTip, m_closeTip;
    double m_maxW = 0;
    QRectF m_tipLab, m_payTypeTipLab, m_priceBtn, m_payTypeBtn, m_buyBtn, m_sellBtn;
    std::shared_ptr<ProductMO> m_mo;
    QuoteObserver m_quotes;
    QuickOrderRoad m_road;
};
