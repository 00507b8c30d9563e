#include "quick/QuickDemoBuyFailWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"

namespace {

LTPushButton* label(QWidget* parent, const QFont& font)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(font);
    b->setAlignment(kTextAlignCenter);
    return b;
}
} // namespace

QuickDemoBuyFailWindow::QuickDemoBuyFailWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    createView();
    changeThemeColor();
}

void QuickDemoBuyFailWindow::createView()
{
    leftTileConfig();
    QWidget* c = continerView;
    const double cw = c->width(), ch = c->height();
    m_topIcon = label(c, NSFont_LT::lt_autoFont(16));
    m_topIcon->setImagePosition(LTPushButton::ImageOnly);
    m_topIcon->setGeometry(int((cw - 18) / 2), 24, 18, 18);
    m_titleLab = label(c, NSFont_LT::lt_autoMediumFontSize(18));
    m_titleLab->setGeometry(0, 24 + 18 + 12, int(cw), 23);
    m_descLab = label(c, NSFont_LT::lt_autoFont(16));
    m_descLab->setGeometry(12, 95, int(cw - 24), 23);
    m_customerBtn = label(c, NSFont_LT::lt_autoMediumFontSize(16));
    m_customerBtn->setGeometry(12, int(ch - 60), int(cw - 24), 30);
    m_customerBtn->setAction([this](QWidget*) { showCustomer(); });
}

void QuickDemoBuyFailWindow::setTitleStr(const QString& title)
{
    m_titleStr = title;
    m_titleLab->setTitle(title);
}

void QuickDemoBuyFailWindow::setMsg(const QString& msg)
{
    m_msg = msg;
    m_descLab->setTitle(msg);
}

void QuickDemoBuyFailWindow::showAction()
{
    TrackManager::track(QStringLiteral("19_3_1"));
    BaseWindow::showAction();
    setWinTitle(lsk("LSK_3_86"));
    setTitleStr(lsk("LSK_3_86"));
    m_customerBtn->setTitle(lsk("LSK_5_74"));
    setMsg(lsk("LSK_13_38"));
}

void QuickDemoBuyFailWindow::hideAction()
{
    TrackManager::track(QStringLiteral("19_3_2"));
    BaseWindow::hideAction();
}

void QuickDemoBuyFailWindow::showCustomer()
{
    TrackManager::track(QStringLiteral("19_3_3"));
    hideAction();
    WindowCenter::showQuickCustomerWindow();
}

void QuickDemoBuyFailWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    if (!m_titleLab) return;
    const auto& t = theme();
    m_topIcon->setImage(Resources::image(QStringLiteral("q_warming")));
    m_titleLab->setContentTintColor(t.Dark_Title());
    m_descLab->setContentTintColor(t.Dark_Title());
    m_customerBtn->setContentTintColor(t.White_Title());
    NSView_SaveImg::lt_layerRadius(m_customerBtn, 3, t.Blue_Title());
}
