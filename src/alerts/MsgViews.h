#pragma once
#include "alerts/MsgListView.h"

#include <QList>
#include <QPointer>

#include <memory>

class BaseWebView;
class EmptyCell;
class MsgMoMail;
class MsgMoMarket;
class MsgMoMessage;
class MsgMoNotice;
class MsgMoTrade;
class QLabel;

// The market tab: cards of market messages.
class MsgViewMarket final : public MsgListView {
public:
    explicit MsgViewMarket(const QRectF& frame, QWidget* parent = nullptr);
    const QList<std::shared_ptr<MsgMoMarket>>& list() const { return m_list; }

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    qsizetype takePage(const QVariantList& list, bool first) override;
    double heightOfRecord(int row) const override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;

private:
    QList<std::shared_ptr<MsgMoMarket>> m_list;
};

// The trade tab: cards of closed trades with their profit or loss.
class MsgViewTrade final : public MsgListView {
public:
    explicit MsgViewTrade(const QRectF& frame, QWidget* parent = nullptr);
    const QList<std::shared_ptr<MsgMoTrade>>& list() const { return m_list; }

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    qsizetype takePage(const QVariantList& list, bool first) override;
    double heightOfRecord(int row) const override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;

private:
    QList<std::shared_ptr<MsgMoTrade>> m_list;
};

// The system tab: cards that act when clicked (wallet, quick trading tab, in-app or web link) and
// may close the message centre.
class MsgViewMessage final : public MsgListView {
public:
    explicit MsgViewMessage(const QRectF& frame, QWidget* parent = nullptr);
    const QList<std::shared_ptr<MsgMoMessage>>& list() const { return m_list; }
    void clickCell(const std::shared_ptr<MsgMoMessage>& mo, qint64 idx);

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    qsizetype takePage(const QVariantList& list, bool first) override;
    double heightOfRecord(int row) const override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;

private:
    QList<std::shared_ptr<MsgMoMessage>> m_list;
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
    bool emptyShown() const;
    void configEmptyCell();
    void changeThemeColor() override;

protected:
    virtual QString titleAt(int row) const = 0;
    virtual QString timeAt(int row) const = 0;
    virtual QString urlAt(int row) const = 0;
    double heightOfRecord(int row) const override;
    LTBaseTableRow* viewOfRecord(LTTableView* table, int row) override;
    void afterReply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPane();

    QWidget* m_webBox = nullptr;
    QLabel* m_webTitLab = nullptr;
    QWidget* m_line = nullptr;
    BaseWebView* m_webView = nullptr;
    EmptyCell* m_emptyBig = nullptr;
    qint64 m_curIdx = 0;
    bool m_hasCur = false;
    QString m_shownUrl;
};

class MsgViewNotice final : public MsgPaneView {
public:
    explicit MsgViewNotice(const QRectF& frame, QWidget* parent = nullptr);
    const QList<std::shared_ptr<MsgMoNotice>>& list() const { return m_list; }

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    qsizetype takePage(const QVariantList& list, bool first) override;
    QString titleAt(int row) const override;
    QString timeAt(int row) const override;
    QString urlAt(int row) const override;

private:
    QList<std::shared_ptr<MsgMoNotice>> m_list;
};

class MsgViewMail final : public MsgPaneView {
public:
    explicit MsgViewMail(const QRectF& frame, QWidget* parent = nullptr);
    const QList<std::shared_ptr<MsgMoMail>>& list() const { return m_list; }

protected:
    void request(qint64 page, std::function<void(const LTResponse&)> done) override;
    qsizetype takePage(const QVariantList& list, bool first) override;
    QString titleAt(int row) const override;
    QString timeAt(int row) const override;
    QString urlAt(int row) const override;

private:
    QList<std::shared_ptr<MsgMoMail>> m_list;
};
