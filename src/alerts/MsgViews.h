#pragma once
#include "alerts/MsgListView.h"

#include <QList>
#include <QPointer>

#include <memory>

class BaseWebView;
class EmptyCell;
class MsgCellMarket;
class MsgCellMessage;
class MsgCellTrade;
class MsgMoMail;
class MsgMoMarket;
class MsgMoMessage;
class MsgMoNotice;
class MsgMoTrade;
class QLabel;

// A tab that keeps its records: page 1 replaces them, a later page appends.
template <class Record, class Base>
class MsgRecordsView : public Base {
public:
    using Base::Base;
    const QList<std::shared_ptr<Record>>& list() const { return m_list; }

protected:
    qsizetype takePage(const QVariantList& list, bool first) override;

    QList<std::shared_ptr<Record>> m_list;
};

// A tab of cards, one per record, drawn by Cell rows that the table reuses by cellId; its table is
// named tableName.
template <class Record, class Cell>
class MsgCardsView : public MsgRecordsView<Record, MsgListView> {
protected:
    MsgCardsView(const QRectF& frame, QWidget* parent, const QString& tableName, const QString& cellId);
    double heightOfRecord(int row) const override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;
    // The row's card with its record.
    Cell* cardOf(LTTableView* table, int row);

private:
    QString m_cellId;
};

// The market tab: cards of market messages.
class MsgViewMarket final : public MsgCardsView<MsgMoMarket, MsgCellMarket> {
public:
    explicit MsgViewMarket(const QRectF& frame, QWidget* parent = nullptr);

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
};

// The trade tab: cards of closed trades with their profit or loss.
class MsgViewTrade final : public MsgCardsView<MsgMoTrade, MsgCellTrade> {
public:
    explicit MsgViewTrade(const QRectF& frame, QWidget* parent = nullptr);

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
};

// The system tab: cards that act when clicked (wallet, quick trading tab, in-app or web link) and
// may close the message centre.
class MsgViewMessage final : public MsgCardsView<MsgMoMessage, MsgCellMessage> {
public:
    explicit MsgViewMessage(const QRectF& frame, QWidget* parent = nullptr);
    void clickCell(const std::shared_ptr<MsgMoMessage>& mo, qint64 idx);

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;
};

// The notices and mail tabs: a 180-point list beside a pane with the selected item's title and page.
// The pane's page loads through the web view, which gives identity and the bridge to trusted pages
// only.
class MsgPaneView : public MsgListView {
public:
    explicit MsgPaneView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kListW = 180;

    void configSelIdx(qint64 idx);
    qint64 curIdx() const { return m_curIdx; }
    bool hasCurMo() const { return m_hasCur; }
    QString shownTitle() const;
    QString shownUrl() const { return m_shownUrl; }
    BaseWebView* webView() const { return m_webView; }
    QWidget* webBox() const { return m_webBox; }
    bool emptyShown() const;
    void configEmptyCell();
    void changeThemeColor() override;

protected:
    QColor tableBackground() const override;
    virtual QString titleAt(int row) const = 0;
    virtual QString timeAt(int row) const = 0;
    virtual QString urlAt(int row) const = 0;
    double heightOfRecord(int row) const override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;
    void afterReply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPane();
    void configWebTheme();

    QWidget* m_webBox = nullptr;
    QLabel* m_webTitLab = nullptr;
    QWidget* m_line = nullptr;
    BaseWebView* m_webView = nullptr;
    EmptyCell* m_emptyBig = nullptr;
    qint64 m_curIdx = 0;
    bool m_hasCur = false;
    QString m_shownUrl;
};

// A notices or mail tab: its records' titles and times in the list.
template <class Record>
class MsgPaneRecords : public MsgRecordsView<Record, MsgPaneView> {
public:
    using MsgRecordsView<Record, MsgPaneView>::MsgRecordsView;

protected:
    QString titleAt(int row) const override;
    QString timeAt(int row) const override;
};

class MsgViewNotice final : public MsgPaneRecords<MsgMoNotice> {
public:
    explicit MsgViewNotice(const QRectF& frame, QWidget* parent = nullptr);

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    QString urlAt(int row) const override;
};

class MsgViewMail final : public MsgPaneRecords<MsgMoMail> {
public:
    explicit MsgViewMail(const QRectF& frame, QWidget* parent = nullptr);

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    QString urlAt(int row) const override;
};
