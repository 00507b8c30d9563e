/*
 * Fills an enlarged window once, during construction: the kind picks a record view, which is
 * created inside the container, sized to it and shown. Each kind has its own pointer and at most
 * one is set, which is what recordView relies on. The title keeps the language it was created in,
 * because changeLanguage does nothing.
 */
#include "records/DealBigWindow.h"

#include "foundation/WQLanguage.h"
#include "records/GDHisView.h"
#include "records/GuadanView.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "shell/ScreenFactory.h"
#include "ui/LTBaseView.h"

DealBigWindow::DealBigWindow(const QRectF& contentRect, uint typ) : BaseWindow(contentRect), m_typ(typ)
{
    setObjectName(QStringLiteral("DealBigWindow"));
    createView_sub();
}

// Works for view classes that offer setShowInWindow, configFrame and showView. The view is marked
// as living in a window first, so sizing and showing already run with that mark.
template <class View> View* DealBigWindow::configUI(const char* titleKey)
{
    setWinTitle(QStringLiteral("%1 ").arg(WQLanguage::ltLocalizedStr(QString::fromLatin1(titleKey))));
    auto* view = new View(continerView);
    view->setShowInWindow(true);
    view->configFrame(QRectF(0, 0, continerView->width(), continerView->height()));
    view->showView(true);
    return view;
}

void DealBigWindow::createView_sub()
{
    switch (m_typ) {
    case 0: m_holdView = configUI<HoldView>("LSK_3_36"); break;
    case 1: m_guadanView = configUI<GuadanView>("LSK_3_61"); break;
    case 2: m_holdHisView = configUI<HoldHisView>("LSK_3_67"); break;
    case 3: m_gdHisView = configUI<GDHisView>("LSK_3_108"); break;
    case 4: {
        setWinTitle(QStringLiteral("%1 ").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_65"))));
        m_remindView = ScreenFactory::remindView(continerView, true, QRectF(0, 0, continerView->width(), continerView->height()));
        break;
    }
    default: break;
    }
    changeLanguage();
}

QWidget* DealBigWindow::recordView() const
{
    if (m_holdView) return m_holdView;
    if (m_guadanView) return m_guadanView;
    if (m_holdHisView) return m_holdHisView;
    if (m_gdHisView) return m_gdHisView;
    return m_remindView;
}
