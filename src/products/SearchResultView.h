#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CowUserSearchMo;
class LTBaseTableRow;
class LTTableView;
class ProductCodeMO;

// The drop-down result list under a search field. Its kind (`typ`) says what it searches:
//   0 the top bar's product search: choosing makes the product the selected one of the client;
//   1 the price-alert product field; 3 the code chooser (all products while the text is empty);
//   4 the compare window's chooser (the favourites under a heading while the text is empty);
//   2 master traders, searched on the server at every change of the text.
// Products are filtered in memory from the hub's symbol list, names beginning with the text first.
class SearchResultView final : public LTBaseView {
    Q_OBJECT
public:
    explicit SearchResultView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kProductRowH = 54;
    static constexpr double kCowUserRowH = 36;

    quint64 typ() const { return m_typ; }
    void setTyp(quint64 typ);
    const QString& searchTxt() const { return m_searchTxt; }
    void setSearchTxt(const QString& text);

    QList<std::shared_ptr<ProductCodeMO>> resultList;       // kinds 0, 1, 3 and 4
    QList<std::shared_ptr<CowUserSearchMo>> cowUserList;    // kind 2
    std::shared_ptr<ProductCodeMO> curMo;
    std::shared_ptr<CowUserSearchMo> curCowUserMo;
    QString emptyStr;
    // Comma-separated product codes the products are restricted to (kinds 0, 3 and 4); empty: none.
    QString limit_contracts;
    std::function<void()> chooseCodeAction;
    std::function<void()> clearEnterSearchTxtAction;
    bool needEnterClear = false;
    bool needHideBG = false;

    // The view the list floats over; the first call lays the transparent backdrop into it.
    void setFatherView(QWidget* view);
    QWidget* fatherView() const { return m_fatherView; }
    QWidget* hideBG() const { return m_hideBG; }
    void hideMaskAction();
    // A row chosen with the mouse closes the list under the pointer: the backdrop stays for the rest
    // of a double click, so its second press does not reach what lay under the list.
    void holdBackdropAfterClick();

    void reloadCodeView();
    void configResultArr();
    void reqSearchCowUser();
    void enterAction();
    void tapCellWithRow(qint64 row);
    // The up and down arrows in the owner's field move the mark one row; Return then chooses the
    // marked row (row 0 while no arrow was used on these results).
    void moveMark(bool up);
    int markedRow() const { return m_markedRow; }

    LTTableView* table() const { return m_table; }
    bool headShown() const { return m_headShown; }
    int rowCount() const;

    // The products of `symbols` whose name contains `text` (as given) or whose full name contains it
    // in any case, sorted by name, those whose name begins with the text first.
    static QList<std::shared_ptr<ProductCodeMO>> matchProducts(const QList<std::shared_ptr<ProductCodeMO>>& symbols,
                                                               const QString& text);
    // Keeps the products whose code (or "-" for none) is one of the comma-separated codes.
    static QList<std::shared_ptr<ProductCodeMO>> limitTo(const QList<std::shared_ptr<ProductCodeMO>>& list,
                                                         const QString& limitContracts);

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configTableFrame();
    void fetchSymbols(bool showError);
    LTBaseTableRow* rowView(int row);

    quint64 m_typ = 0;
    int m_markedRow = -1;   // moved by the arrows; -1 until they are used on the shown results
    QString m_searchTxt;
    bool m_headShown = false;
    LTTableView* m_table = nullptr;
    QPointer<QWidget> m_fatherView;
    QPointer<QWidget> m_hideBG;
    ReplyGuard m_symbolGuard;
    ReplyGuard m_cowUserGuard;
    quint64 m_backdropHold = 0;
};
