#include "ui/WQSearchBar.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "foundation/WQLanguage.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/WQImageView.h"
#include "ui/WQTextField.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>

#include <cmath>

using namespace NSView_SaveImg;

WQSearchBar::WQSearchBar(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    isEdit = false;
    createView();
    changeThemeColor();
}

void WQSearchBar::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    const double W = lt_w(this), H = lt_h(this);
    wq_bgColor(this, t.White_MainBG());
    lt_layerRadius(this, 3, t.Line_BG(), 1);
    // The field, its icon and clear button sit inside the border and draw no background of their own.
    lt_setDrawsInsideCorners(this);
    txf = wq_txfRect(QRectF(6, (H - 24) / 2, 180, 24), NSFont_LT::lt_autoFont(14), t.Dark_Title());
    txf->setParent(this);
    txf->setFrame(false);
    txf->setRightView(wq_viewF(QRectF(0, 0, 24, 24)));
    txf->tapTxfAction = [this](WQTextField*) { beginEdit(); };
    txf->installEventFilter(this);
    connect(txf, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(txf, &QLineEdit::editingFinished, this, [this] {
        if (isEdit) controlTextDidEndEditing();
    });
    searchIcon = imgF(QRectF(W - 18, 0, 12, 12), QStringLiteral("search"));
    searchIcon->setParent(this);
    searchClearBtn = wq_btnFImg(QRectF(W - 42, (H - 24) / 2, 24, 24), QStringLiteral("DL_Close2"), this,
                                [this](QWidget*) { searchRightBtnAction(); });
    searchClearBtn->setParent(this);
    searchClearBtn->hide();
    layoutViews();
    searchBarPlaceHoderConfig();
}

void WQSearchBar::layoutViews()
{
    if (!txf) return;
    const double W = lt_w(this), H = lt_h(this);
    setFrame(txf, QRectF(6, (H - 24) / 2, W - 6 - 24, 24));
    setFrame(searchIcon, QRectF(W - 6 - 12, (H - 12) / 2, 12, 12));
    // The clear button follows the right end, beside the text's right margin, never over the text.
    if (searchClearBtn) searchClearBtn->setGeometry(int(W - 42), int((H - 24) / 2), 24, 24);
}

void WQSearchBar::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutViews();
}

void WQSearchBar::setPlaceholder(const QString& value)
{
    placeholder = value;
    searchBarPlaceHoderConfig();
}

double WQSearchBar::widthToShow(const QString& shown) const
{
    // The input's own inner margin on each side of its text, as the line edit lays out its line.
    constexpr double kInner = 2;
    const QMargins m = txf->textMargins();
    const double field = std::ceil(QFontMetricsF(txf->font()).horizontalAdvance(shown)) + m.left() + m.right() + 2 * kInner + 1;
    return 6 + field + 24;
}

void WQSearchBar::setText(const QString& value)
{
    text = value;
    txf->QLineEdit::setText(value);
    // No callback, but the clear button follows the text it stands beside.
    searchBtnConfig();
}

void WQSearchBar::searchBarPlaceHoderConfig()
{
    txf->setPlaceholderText(NSString_LTABStr::lt_notemptyString(placeholder) ? placeholder
                                                                          : WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_39")));
    QPalette p = txf->palette();
    p.setColor(QPalette::PlaceholderText, DayNightThemeManager::sharedData().Light_Title());
    txf->setPalette(p);
}

void WQSearchBar::beginEdit()
{
    if (beginEditBlock) beginEditBlock();
    isEdit = true;
    text = txf->text();
    if (textChangeAction) textChangeAction(text);
    searchBtnConfig();
}

void WQSearchBar::controlTextDidChange()
{
    isEdit = true;
    const QString typed = txf->text();
    const QString cleaned = NSString_LTABStr::lt_filterSpecialString(typed);
    if (cleaned != typed) txf->QLineEdit::setText(cleaned);
    text = cleaned;
    if (textChangeAction) textChangeAction(cleaned);
    if (NSString_LTABStr::lt_emptyString(cleaned) && clearAction) clearAction();
    searchBtnConfig();
}

void WQSearchBar::controlTextDidEndEditing()
{
    isEdit = false;
    if (textChangeAction) textChangeAction(QString());
    searchBtnConfig();
}

bool WQSearchBar::doCommandBySelector(const QString& command, bool shift)
{
    if (command != QLatin1String("insertNewline:")) {
        qDebug().noquote() << "other input.";
        return false;
    }
    if (shift) {
        qDebug().noquote() << "Shift-Enter detected.";
        txf->insert(QStringLiteral("\n"));
        return true;
    }
    if (enterAction) enterAction();
    return false;
}

bool WQSearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txf && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return doCommandBySelector(QStringLiteral("insertNewline:"), key->modifiers() & Qt::ShiftModifier);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && arrowAction) {
            arrowAction(key->key() == Qt::Key_Up);
            return true;
        }
    }
    return LTBaseView::eventFilter(watched, event);
}

void WQSearchBar::searchBtnConfig()
{
    searchClearBtn->setVisible(isEdit || NSString_LTABStr::lt_notemptyString(txf->text()));
}

void WQSearchBar::searchRightBtnAction()
{
    if (NSString_LTABStr::lt_notemptyString(txf->text())) {
        setText(QString());
        txf->setText(QString());
        if (textChangeAction) textChangeAction(QString());
        if (clearAction) clearAction();
        if (clickSearchIconBlock) clickSearchIconBlock();
    }
    searchBtnConfig();
}

void WQSearchBar::changeLanguage() { searchBarPlaceHoderConfig(); }

void WQSearchBar::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    const bool day = t.isDay();
    wq_bgColor(this, t.White_MainBG());
    lt_layerRadius(this, 2, day ? t.Line_BG() : QColor(Qt::transparent), 1);
    txf->setTextColor(t.Dark_Title());
    searchBarPlaceHoderConfig();
    searchIcon->setImage(Resources::image(day ? QStringLiteral("search") : QStringLiteral("b_search"), 2.0));
    searchClearBtn->setImage(Resources::image(day ? QStringLiteral("DL_Close2") : QStringLiteral("B_DL_Close2"), 2.0));
}

void WQSearchBar::changeTheme_MarketAlert()
{
    const auto& t = DayNightThemeManager::sharedData();
    wq_bgColor(this, t.White_MainBG());
    lt_layerRadius(this, 2, t.Line_BG1(), 1);
}
