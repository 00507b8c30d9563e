/*
 * Lays out a notice window whose positions depend on the length of its translated texts. The
 * constructor creates every widget first and then runs the text pass and the colour pass, which
 * use those widgets without checking them. The text pass ends in the layout, because the wrapped
 * heading decides where the first step starts. Showing the window runs both passes again.
 */
#include "account/SignOutWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"

#include <QLabel>
#include <QPushButton>

namespace {
QString css(const QColor& c) { return c.name(QColor::HexArgb); }
constexpr int kSide = 42;
constexpr int kBtnW = 183;
constexpr int kBtnH = 30;
constexpr int kBottom = 27;
} // namespace

SignOutWindow::SignOutWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    leftTileConfig();
    const int vw = continerView->width();
    const int vh = continerView->height();
    m_titleLab = new QLabel(continerView);
    m_titleLab->setFont(NSFont_LT::lt_autoFont(18));
    m_titleLab->setWordWrap(true);
    m_titleLab->setGeometry(kSide, 18, vw - 2 * kSide, 24);
    // The tips and their number badges get no geometry here; layoutTips places them once
    // changeLanguage has set the texts.
    for (int i = 0; i < 3; ++i) {
        m_tips[i] = new QLabel(continerView);
        m_tips[i]->setFont(NSFont_LT::lt_fontSize(12));
        m_tips[i]->setWordWrap(true);
        m_nums[i] = new QPushButton(QString::number(i + 1), continerView);
        m_nums[i]->setFocusPolicy(Qt::NoFocus);
        m_nums[i]->setFont(NSFont_LT::lt_fontSize(12));
        const auto& t = DayNightThemeManager::sharedData();
        // A radius of 9 on the 18 by 18 square set in layoutTips turns the badge into a full
        // circle.
        m_nums[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 9px; }")
                                     .arg(css(t.Blue_Title()), css(t.White_Title())));
    }
    m_customerBtn = new QPushButton(continerView);
    m_customerBtn->setGeometry(kSide, vh - kBottom - kBtnH, kBtnW, kBtnH);
    m_closeBtn = new QPushButton(continerView);
    m_closeBtn->setGeometry(vw - kSide - kBtnW, vh - kBottom - kBtnH, kBtnW, kBtnH);
    connect(m_customerBtn, &QPushButton::clicked, this, &SignOutWindow::customerAction);
    connect(m_closeBtn, &QPushButton::clicked, this, &SignOutWindow::customerAction);
    changeLanguage();
    changeThemeColor();
}

SignOutWindow* SignOutWindow::showView()
{
    auto* w = new SignOutWindow(QRectF(0, 0, 480, 360));
    w->showAction();
    return w;
}

void SignOutWindow::showAction()
{
    BaseWindow::showAction();
    changeLanguage();
    changeThemeColor();
}

void SignOutWindow::customerAction()
{
    // The call after hideAction uses no member of this window, so it does not depend on what
    // hiding does to the object.
    hideAction();
    WindowCenter::showCustomerWindow();
}

void SignOutWindow::layoutTips()
{
    const int vw = continerView->width();
    // 66 is the side margin 42, the badge 18 and a gap of 6.
    const int w = vw - 66 - kSide;
    // QRect::bottom() is one less than the real lower edge, hence the + 1. A one-line heading at
    // 18 with height 24 gives 41 + 1 + 13, so the first tip starts at 55.
    int y = m_titleLab->geometry().bottom() + 1 + 13;
    for (int i = 0; i < 3; ++i) {
        // The floor of 18 keeps a row at least as tall as its badge. A tip 30 high at 55 puts the
        // next one at 98.
        const int h = std::max(18, m_tips[i]->heightForWidth(w));
        m_tips[i]->setGeometry(66, y, w, h);
        m_nums[i]->setGeometry(kSide, y, 18, 18);
        y += h + 13;
    }
}

void SignOutWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_5_128"));
    m_titleLab->setText(lsk("LSK_5_121"));
    // The heading must have its new height before layoutTips runs, since the tips hang from its
    // lower edge.
    m_titleLab->resize(m_titleLab->width(), std::max(24, m_titleLab->heightForWidth(m_titleLab->width())));
    const char* keys[] = {"LSK_5_122", "LSK_5_123", "LSK_5_124"};
    for (int i = 0; i < 3; ++i) m_tips[i]->setText(lsk(keys[i]));
    m_customerBtn->setText(lsk("LSK_5_127"));
    m_closeBtn->setText(lsk("LSK_5_126"));
    layoutTips();
}

void SignOutWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    const bool day = t.curThemeIsDay();
    continerView->setStyleSheet(QStringLiteral("background: %1;").arg(css(t.White_MainBG3())));
    // The container's rule has no selector, so Qt applies it to the children as well; the labels
    // therefore ask for a transparent background themselves.
    const QString text = QStringLiteral("color: %1; background: transparent;").arg(css(t.Dark_Title()));
    m_titleLab->setStyleSheet(text);
    for (QLabel* l : m_tips) l->setStyleSheet(text);
    m_customerBtn->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 3px; }")
                                     .arg(css(t.Dark_Title()), day ? QStringLiteral("#C0C8D7") : QStringLiteral("#67707C")));
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1; border-radius: 3px; }")
                                  .arg(css(t.Blue_Title()), css(t.White_Title())));
}
