#pragma once
#include "ui/LTBaseView.h"

#include <QString>

#include <functional>
#include <memory>

class ProductCodeMO;
class SearchResultView;
class WQSearchBar;

// The drop-down product chooser under a product-code button: a search field over a product result
// list. With an empty field it lists every product (kind 3, the order window's code button, limited
// to `limit_contracts` when set) or the favourites (kind 4, the compare window); typing filters,
// and a click or Return picks a product and hands it to the owner.
//
// The owner makes one chooser, keeps it, shows it after setCode(its current code) and hides it; on
// chooseCodeAction it reads curMo().
class ChooseCodeView1 final : public LTBaseView {
    Q_OBJECT
public:
    explicit ChooseCodeView1(const QRectF& frame, QWidget* parent = nullptr);

    const QString& code() const { return m_code; }
    // Stores the owner's current product and rebuilds the list (fetching the symbol list when missing).
    void setCode(const QString& code);
    const QString& limit_contracts() const { return m_limitContracts; }
    void setLimit_contracts(const QString& codes);
    quint64 typ() const { return m_typ; }
    void setTyp(quint64 typ);
    const std::shared_ptr<ProductCodeMO>& curMo() const { return m_curMo; }
    void setChooseCodeAction(std::function<void()> action) { chooseCodeAction = std::move(action); }
    std::function<void()> chooseCodeAction;

    void showSearchWithText(const QString& text);
    // Empties the search field, forgets the list's chosen product and scrolls the list to its top.
    void cleanData();

    WQSearchBar* searchBar() const { return m_searchBar; }
    SearchResultView* searchResultView();

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutList();

    QString m_code;
    QString m_limitContracts;
    quint64 m_typ = 3;
    std::shared_ptr<ProductCodeMO> m_curMo;
    WQSearchBar* m_searchBar = nullptr;
    SearchResultView* m_list = nullptr;
};
