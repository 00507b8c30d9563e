#include "wallet/WalletExchangeField.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {
QColor hex(const char* day, const char* night) { return QColor(QString::fromLatin1(theme().isDay() ? day : night)); }
bool isCodeChar(QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber()); }
} // namespace

WalletExchangeField::WalletExchangeField(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double vw = frame.width(), vh = frame.height();
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [](QWidget*) {});
    bgBtn->setParent(this);
    bgBtn->setGeometry(rect());
    placeholderLab = new WQLabel(QRectF(19, (vh - 17) / 2, vw - 61, 17), this);
    placeholderLab->setFont(NSFont_LT::lt_autoFont(16));
    placeholderLab->setText(QStringLiteral("xxxx - xxxx - xxxx"));
    field = new WQTextField(QRectF(12, (vh - 18.75) / 2, vw - 12 - 42, 18.75), this);
    field->setFrame(false);
    field->setFont(NSFont_LT::baseFontAuto(18, QFont::DemiBold));
    field->tapTxfAction = [this](WQTextField*) {
        showClearBtn(true);
        if (tapTxfBlock) tapTxfBlock(this, nullptr);
    };
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this] { textDidChange(); });
    clearBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { clearActon(); }, QStringLiteral("ECTopDelete"));
    clearBtn->setParent(this);
    clearBtn->setGeometry(int(vw - 42), 0, 42, int(vh));
    changeThemeColor();
    checkShowPlaceholderAndBorder();
}

QString WalletExchangeField::stringValue() const { return field->text(); }

void WalletExchangeField::setStringValue(const QString& text)
{
    field->setText(per4StrAddSpaceFmt(text, kLimit));
    checkShowPlaceholderAndBorder();
}

QString WalletExchangeField::realStr() const { return QString(field->text()).remove(u' '); }

QString WalletExchangeField::onlyStrAndNum(const QString& text)
{
    if (checkEnterCharacter(text)) return text;
    QString out;
    for (QChar c : text)
        if (isCodeChar(c)) out.append(c);
    return out;
}

bool WalletExchangeField::checkEnterCharacter(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z0-9]+$"));
    return letters.match(text).hasMatch();
}

QString WalletExchangeField::per4StrAddSpaceFmt(const QString& text, int limit)
{
    const QString bare = QString(text).remove(u' ').left(limit);
    QString out;
    for (int i = 0; i < bare.size(); ++i) {
        out.append(bare.at(i));
        if ((i + 1) % 4 == 0 && i != limit - 1) out.append(u' ');
    }
    return out;
}

void WalletExchangeField::textDidChange()
{
    if (m_deleteing) {
        // A backward delete keeps the text as the editor left it, so a group space goes alone.
        m_deleteing = false;
    } else {
        field->setText(per4StrAddSpaceFmt(onlyStrAndNum(field->text()), kLimit));
    }
    checkShowPlaceholderAndBorder();
    if (editBlock) editBlock(true, field->text());
}

bool WalletExchangeField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Backspace) {
                m_deleteing = true;
            } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_deleteing = false;
                // Shift+Enter would only add a line break that the filter drops again; Enter alone
                // re-evaluates the redeem button and never redeems.
                if (!(key->modifiers() & Qt::ShiftModifier) && enterBlock) enterBlock();
                return true;
            } else {
                m_deleteing = false;
            }
        } else if (event->type() == QEvent::FocusIn) {
            showClearBtn(true);
        } else if (event->type() == QEvent::FocusOut) {
            showClearBtn(false);
        }
    }
    return LTBaseView::eventFilter(watched, event);
}

void WalletExchangeField::mousePressEvent(QMouseEvent* event)
{
    if (tapTxfBlock) tapTxfBlock(this, event);
    becomeFirstResponder1();
}

void WalletExchangeField::clearActon()
{
    field->setText(QString());
    checkShowPlaceholderAndBorder();
    if (editBlock) editBlock(true, QString());
}

void WalletExchangeField::showClearBtn(bool show) { clearBtn->setVisible(show); }

void WalletExchangeField::setShowBorder(bool show)
{
    m_showBorder = show;
    const QColor bg = hex("#EEF0F5", "#2E333D");
    if (show) NSView_SaveImg::lt_layerRadius(this, 3, hex("#2E62FF", "#4790FF"), 1, bg);
    else NSView_SaveImg::lt_layerRadius(this, 3, bg, 0, bg);
}

void WalletExchangeField::checkShowPlaceholderAndBorder()
{
    const bool empty = realStr().trimmed().isEmpty();
    placeholderLab->setVisible(empty);
    setShowBorder(!empty);
}

void WalletExchangeField::becomeFirstResponder1() { field->setFocus(Qt::MouseFocusReason); }

void WalletExchangeField::changeThemeColor()
{
    field->configBgColor(Qt::transparent);
    field->setTextColor(hex("#0C142C", "#F2F4F7"));
    placeholderLab->setTextColor(hex("#7E82A3", "#84888E"));
    NSButton_LTInit::lt_setImageName(clearBtn, theme().isDay() ? QStringLiteral("ECTopDelete") : QStringLiteral("ECTopDelete_b"));
    setShowBorder(m_showBorder);
}
