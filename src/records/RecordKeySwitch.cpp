/*
 * Lets the Up and Down keys step through a table's products while that table was the last one
 * clicked, and makes a product the current one. mouseDown records the table's code in the hub; the
 * application-wide filter compares it on each key release, so of several tables only those with
 * the matching code react.
 */
#include "records/RecordKeySwitch.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {
// Up and Down belong to the field being edited. A combo box counts only when its text can be
// edited.
bool textInputHasFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)
        || qobject_cast<QAbstractSpinBox*>(focus))
        return true;
    auto* combo = qobject_cast<QComboBox*>(focus);
    return combo && combo->isEditable();
}
} // namespace

// The table is the QObject parent, so the filter goes when the table does. `step` must hold a
// function, since it is called unchecked.
RecordKeySwitch::RecordKeySwitch(QWidget* table, uint focusCode, std::function<void(bool up)> step)
    : QObject(table), m_table(table), m_focusCode(focusCode), m_step(std::move(step))
{
    qApp->installEventFilter(this);
}

RecordKeySwitch::~RecordKeySwitch() { qApp->removeEventFilter(this); }

void RecordKeySwitch::mouseDown(const QString& logLine)
{
    LTPublicData::sharedData().mouseLastClick = m_focusCode;
    qInfo().noquote() << logLine;
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

bool RecordKeySwitch::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the application's events of all kinds, so the cheapest test comes first.
    if (event->type() != QEvent::KeyRelease || !m_table) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key sends repeated releases marked as auto-repeat; skipping them makes one press one
    // step, however long it lasts.
    if (key->isAutoRepeat() || LTPublicData::sharedData().mouseLastClick != m_focusCode) return false;
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
    // A release reaches the filter once per object on its way (window, then widgets); take the
    // window's delivery only, and only for the table's own top-level window.
    auto* window = qobject_cast<QWindow*>(watched);
    // windowHandle() is null until the native window exists, and no key can be meant for the table
    // before then.
    if (!window || !m_table->window()->windowHandle() || window != m_table->window()->windowHandle()) return false;
    if (textInputHasFocus()) return false;
    qInfo().noquote() << (key->key() == Qt::Key_Up ? "Products up key" : "Products down key");
    m_step(key->key() == Qt::Key_Up);
    // The key is not consumed, even after a step, so its normal handling goes on.
    return false;
}

void RecordKeySwitch::changeProduct(const QString& code, const QString& buy, const QString& sell, bool tradeFlagForNew)
{
    auto& hub = LTPublicData::sharedData();
    std::shared_ptr<QuotationMO> mo = hub.productFromCode(code);
    // For a known product with an empty buy and a sell of "1.2", the old buy stays and the sell
    // becomes "1.2". Its tradeFlag is left alone whatever tradeFlagForNew says.
    if (mo) {
        // The shared record feeds every product view: an empty price would blank it until the next quote.
        if (!buy.isEmpty()) mo->buy = buy;
        if (!sell.isEmpty()) mo->sell = sell;
    } else {
        // For an unknown code the code doubles as the name and the prices are taken as given,
        // empty ones included.
        mo = std::make_shared<QuotationMO>();
        mo->code = code;
        mo->name = code;
        mo->buy = buy;
        mo->sell = sell;
        if (tradeFlagForNew) mo->tradeFlag = 1;
    }
    // Set before the post, so observers that read the hub find the same record the notification
    // carries.
    hub.selProductMO = mo;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QVariant::fromValue(mo));
}
