#pragma once

#include "framework/HelpInfo.h"
#include "framework/LookupButton.h"
#include "framework/MasterForm.h"
#include "platform/ui/PageControl.h"
#include "screen/RoleRows.h"

#include <optional>
#include <span>

class QBoxLayout;

namespace orvalt {

struct CountryLayout;
struct RowSetting;

/// The module's window: the current company's parameter record, laid out for the company's country.
/// The data module must exist before it.
class TFrmNmLirfo : public TfrmFormaMaestro {
    Q_OBJECT

public:
    TFrmNmLirfo();

    /// The signed-in user's code, as the session holds it now.
    QString CodiUsua() const;

    /// Makes the grid's columns follow their fields' visibility, and lists them in the grid's menu.
    void GenerarListaCamposGrilla();

    TZInfoAyuda* const ZInfoAyuda1;
    PageControl* PagCtlPrincipal = nullptr;
    PageControl* PagCtlReajustes = nullptr;
    TabSheet* TabShtPagos = nullptr;
    TabSheet* TabShtReajSegSocial = nullptr;
    TabSheet* TabSheet3 = nullptr; ///< Premiums.
    TabSheet* TabSheet4 = nullptr; ///< Vacations and severance.

    int gSmPaiEmpr = 0;       ///< The current company's country; 0 before the first company change.
    QString gStSQLQryNmLirfo; ///< The record's command text before any query was appended.

protected:
    void FormCreate(QObject* sender) override;
    void cmbEmpresaChange(QObject* sender) override;
    void BtnReporteClick(QObject* sender) override;

private:
    struct RowControls {
        QLabel* label;
        DbEdit* code;
        DbEdit* description;
        TZPField* button;

        void setVisible(bool visible) const;
    };

    const RowControls& row(RowRef reference) const { return m_rows[reference.index()]; }
    void PagCtlPrincipalChange();
    void reinitialiseQuery();

    // Pages.cpp
    void createPages();
    RowControls createRow(const RoleRow& definition, QBoxLayout& column, int descriptionWidth);
    void markEmptyPages();

    // GridColumns.cpp
    void createGridColumns();

    // HelpKeys.cpp
    void assignHelpEntries();
    void registerHelpKeys(int first, int last);

    // LookupButtons.cpp
    void describeLookupButtons();

    // CountryLayout.cpp
    void rememberInitialLayout();
    void AjustarFormaPais();
    void relabelForCountry2();
    void apply(const CountryLayout& layout);
    void apply(std::span<const RowSetting> settings);
    void AjustarControl(QWidget* control, const QString& text, bool visible);
    void AjustarCampoEdicion(DbEdit& edit, const QString& text, bool visible);
    void AjustarColumnaGrilla(const QString& fieldName, bool visible);

    std::vector<RowControls> m_rows; ///< One for each of kRoleRows.
    QList<QLabel*> m_emptyPageNotes;
    HandlerTable<QObject*> m_handlers;
    std::vector<std::function<void()>> m_restoreInitialLayout;
};

/// The first column of the field of that name, compared without regard to case and outer blanks.
std::optional<int> BuscarColumnaGrilla(const TOrvaltDBgrid& grid, QStringView fieldName);

/// The one instance, from the module's load to its unload.
extern QPointer<TFrmNmLirfo> FrmNmLirfo;

} // namespace orvalt
