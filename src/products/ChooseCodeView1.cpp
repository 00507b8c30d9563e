#include "products/ChooseCodeView1.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "products/SearchResultView.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>

ChooseCodeView1::ChooseCodeView1(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("ChooseCodeView1"));
    m_searchBar = new WQSearchBar(QRectF(6, 6, std::max(0.0, frame.width() - 12), 24), this);
    m_searchBar->setPlaceholder(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_96")));
    const QPointer<ChooseCodeView1> self(this);
    m_searchBar->textChangeAction = [self](const QString& text) {
        if (self) self->showSearchWithText(text);
    };
    m_searchBar->enterAction = [self] {
        if (self) self->searchResultView()->enterAction();
    };
    m_searchBar->beginEditBlock = [] {};
    searchResultView()->show();
    NSView_SaveImg::lt_defaultShadow(this);
    changeThemeColor();
}

SearchResultView* ChooseCodeView1::searchResultView()
{
    if (m_list) return m_list;
    m_list = new SearchResultView(QRectF(0, 30, width(), std::max(0.0, height() - 30.0)), this);
    m_list->setFatherView(this);
    m_list->setTyp(3);
    const QPointer<ChooseCodeView1> self(this);
    m_list->chooseCodeAction = [self] {
        if (!self) return;
        self->m_curMo = self->m_list->curMo;
        if (self->chooseCodeAction) self->chooseCodeAction();
        if (!self) return;
        if (auto* w = self->window()) {
            if (QWidget* focus = w->focusWidget()) focus->clearFocus();
        }
        self->m_searchBar->setText(QString());
        self->m_list->curMo = nullptr;
    };
    m_list->clearEnterSearchTxtAction = [self] {
        if (!self) return;
        self->m_searchBar->setText(QString());
        self->m_list->curMo = nullptr;
    };
    return m_list;
}

void ChooseCodeView1::setCode(const QString& code)
{
    m_code = code;
    searchResultView()->reloadCodeView();
}

void ChooseCodeView1::setLimit_contracts(const QString& codes)
{
    m_limitContracts = codes;
    searchResultView()->limit_contracts = codes;
}

void ChooseCodeView1::setTyp(quint64 typ)
{
    m_typ = typ;
    searchResultView()->setTyp(typ);
}

void ChooseCodeView1::showSearchWithText(const QString& text) { searchResultView()->setSearchTxt(text); }

void ChooseCodeView1::cleanData()
{
    m_searchBar->setText(QString());
    auto* list = searchResultView();
    list->curMo = nullptr;
    list->table()->verticalScrollBar()->setValue(0);
    list->table()->reloadData();
}

void ChooseCodeView1::layoutList()
{
    const double top = 30;
    NSView_SaveImg::setFrame(m_searchBar, QRectF(6, 6, std::max(0.0, width() - 12.0), 24));
    if (m_list) NSView_SaveImg::setFrame(m_list, QRectF(0, top, width(), std::max(0.0, height() - top)));
}

void ChooseCodeView1::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutList();
}

void ChooseCodeView1::changeThemeColor()
{
    m_searchBar->changeThemeColor();
    searchResultView()->changeThemeColor();
    NSView_SaveImg::lt_configShadowColor(this);
    update();
}

void ChooseCodeView1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(path, DayNightThemeManager::sharedData().Line_BG());
}
