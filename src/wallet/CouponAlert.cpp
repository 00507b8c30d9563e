#include "wallet/CouponAlert.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"

#include <QLabel>
#include <QPointer>

namespace {
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
} // namespace

CouponAlert::CouponAlert(const QRectF& frame) : BaseWindow(frame)
{
    centerTitleConfig();
    const auto& t = DayNightThemeManager::sharedData();
    m_text = new QLabel(continerView);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setFont(NSFont_LT::lt_autoFont(14));
    m_text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(t.Dark_Title().name()));
    m_text->setGeometry(QRectF(24, 16, continerView->width() - 48, continerView->height() - 16 - 24 - 32 - 16).toRect());
    m_btn = new LTPushButton(continerView);
    m_btn->setImagePosition(LTPushButton::NoImage);
    m_btn->setFont(NSFont_LT::lt_autoMediumFontSize(16));
    m_btn->setContentTintColor(QColor(Qt::white));
    NSView_SaveImg::lt_layerRadius(m_btn, 3, t.aBlue_BG());
    m_btn->setGeometry(QRectF(24, continerView->height() - 24 - 32, continerView->width() - 48, 32).toRect());
    m_btn->setCursor(Qt::PointingHandCursor);
    m_btn->setAction([this](QWidget*) { btnAction(); });
    m_submit.setBusyChanged([this](bool busy) { m_btn->setEnabled(!busy); });
}

void CouponAlert::showAlert(bool info, const QString& content)
{
    m_info = info;
    setWinTitle(lsk("LSK_7_10"));
    m_text->setText(content.isEmpty() ? lsk("NB_VoucherTerms") : content);
    m_btn->setTitle(lsk(info ? "LSK_5_46" : "LSK_7_17"));
    showAction();
}

void CouponAlert::btnAction()
{
    if (m_info) return hideAction();
    auto token = m_submit.begin();
    if (!token) return;
    QPointer<CouponAlert> self(this);
    RequestCenter::reqVoucherPopUpInsert(m_code, [self, token](const LTResponse& r) mutable {
        token.finish();
        if (!self || !r.success()) return;
        self->hideAction();
        if (self->m_accept) self->m_accept();
    });
}
