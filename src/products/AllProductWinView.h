#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QString>

class AllProductBalanceView;
class TolTipButton;

// The floating "trade now" chooser: a card over the front window listing the products the user
// can afford, with the account's free margin (balance mode) or a credit amount (credit mode), each
// with sell and buy buttons that open the order window. One chooser at a time, found by its string
// tag; closing releases it, so the next opening builds a fresh list.
class AllProductWinView final : public LTBaseView {
    Q_OBJECT
public:
    static inline const QString kTag = QStringLiteral("AllProductWinView");
    static constexpr double vw = 420;
    static constexpr double vh = 510;
    static constexpr double kTitleH = 24;

    // Opens the chooser in balance mode (an open one in credit mode switches back).
    static AllProductWinView* showWindow();
    // Opens the chooser in credit mode with the amount.
    static AllProductWinView* showCreditWindow(const QString& amount);
    // The chooser in the front window, or null.
    static AllProductWinView* getTipWindow();
    // Closes the chooser wherever it is, sending the event "8_13_2".
    static void shutWindow();

    bool showing() const { return m_showing; }
    AllProductBalanceView* allProductView() const { return m_allProductView; }
    QWidget* card() const { return m_cv; }
    TolTipButton* closeBtn() const { return m_closeBtn; }
    QWidget* clearBgBtn() const { return m_clearBgBtn; }
    QString title() const { return m_title; }

    void showAction();
    void hideAction();
    void closeAction() { hideAction(); }
    void nfc_shutView() { hideAction(); }
    void config_winTit();
    void configMO();
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit AllProductWinView(QWidget* parent);
    static AllProductWinView* open();

    bool m_showing = false;
    QString m_title;
    QPointer<QWidget> m_clearBgBtn;
    QWidget* m_cvShadow = nullptr;
    QWidget* m_cv = nullptr;
    TolTipButton* m_closeBtn = nullptr;
    QWidget* m_continerView = nullptr;
    AllProductBalanceView* m_allProductView = nullptr;
};
