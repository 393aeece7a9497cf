// Applies the layouts of Countries.cpp to the form and to the record's fields.

#include "screen/UNmLirfo.h"

#include "data/DNmLirfo.h"
#include "screen/Countries.h"

namespace orvalt {

void TFrmNmLirfo::rememberInitialLayout()
{
    auto& restore = m_restoreInitialLayout;
    for (const RowControls& controls : m_rows) {
        restore.emplace_back(
            [controls, caption = controls.label->text(), shown = !controls.label->isHidden()] {
                controls.label->setText(caption);
                controls.setVisible(shown);
            });
    }
    for (Field* field : DtmNmLirfo->QryNmLirfo->fields()) {
        restore.emplace_back([field, label = field->displayLabel(), shown = field->isVisible()] {
            field->setDisplayLabel(label);
            field->setVisible(shown);
        });
    }
    for (TabSheet* sheet : {TabSheet3, TabSheet4})
        restore.emplace_back([sheet, caption = sheet->caption()] { sheet->setCaption(caption); });
    restore.emplace_back([this, excluded = DBQbe1->ExcluirCampos] { DBQbe1->ExcluirCampos = excluded; });
}

void TFrmNmLirfo::AjustarFormaPais()
{
    // The prologue holds even if the country cannot be had.
    apply(kPrologue);
    gSmPaiEmpr = DtmNmLirfo->GetPaisEmpresa();

    // A layout names only what it changes, so nothing of the previous company's may be left.
    for (const auto& restore : m_restoreInitialLayout)
        restore();
    apply(kPrologue);
    apply(layoutOfCountry(gSmPaiEmpr));
    markEmptyPages();

    reinitialiseQuery();
}

void TFrmNmLirfo::apply(const CountryLayout& layout)
{
    for (const RowRef shown : layout.shownOnForm)
        row(shown).setVisible(true);
    for (const RowRef hidden : layout.hiddenOnForm)
        row(hidden).setVisible(false);

    for (const DirectTexts& texts : layout.texts) {
        const RowControls& controls = row(texts.row);
        controls.label->setText(texts.caption);
        if (!texts.captionOnly)
            controls.code->field()->setDisplayLabel(texts.caption);
        if (texts.descriptionLabel)
            controls.description->field()->setDisplayLabel(texts.descriptionLabel);
    }
    if (layout.TabSheet4)
        TabSheet4->setCaption(layout.TabSheet4);
    if (layout.TabSheet3)
        TabSheet3->setCaption(layout.TabSheet3);

    if (layout.clearsExclusions)
        DBQbe1->ExcluirCampos.clear();
    for (const RoleRef& role : layout.excluded)
        DBQbe1->ExcluirCampos << role.spelling();

    apply(layout.rows);
}

void TFrmNmLirfo::apply(std::span<const RowSetting> settings)
{
    for (const RowSetting& setting : settings) {
        const RowControls& controls = row(setting.row);
        AjustarControl(controls.label, setting.caption, setting.shown);
        AjustarControl(controls.description, setting.descriptionLabel, setting.shown);
        AjustarControl(controls.button, {}, setting.shown);
    }
}

void TFrmNmLirfo::relabelForCountry2()
{
    TabSheet4->setCaption(kCountry2.TabSheet4);
    TabSheet3->setCaption(kCountry2.TabSheet3);
    for (const Relabelling::Row& texts : kCountry2.rows) {
        const RowControls& controls = row(texts.row);
        controls.label->setText(texts.caption);
        AjustarControl(controls.code, texts.codeLabel, true);
        AjustarControl(controls.description, texts.descriptionLabel, true);
    }
}

void TFrmNmLirfo::AjustarControl(QWidget* control, const QString& text, bool visible)
{
    if (!isAncestorOf(control))
        return;

    if (auto* edit = qobject_cast<DbEdit*>(control)) {
        AjustarCampoEdicion(*edit, text, visible);
    } else if (qobject_cast<TZPField*>(control)) {
        control->setVisible(visible);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (auto* focusControl = qobject_cast<DbEdit*>(label->buddy()))
            AjustarCampoEdicion(*focusControl, text, visible);
        label->setVisible(visible);
        if (!text.isEmpty())
            label->setText(text);
    }
}

void TFrmNmLirfo::AjustarCampoEdicion(DbEdit& edit, const QString& text, bool visible)
{
    edit.setVisible(visible);
    Field* field = edit.field();
    if (!field)
        return;

    if (!text.isEmpty())
        field->setDisplayLabel(text);
    field->setVisible(visible);
    if (!visible && !DBQbe1->ExcluirCampos.contains(edit.dataField(), Qt::CaseInsensitive))
        DBQbe1->ExcluirCampos << edit.dataField();
    AjustarColumnaGrilla(edit.dataField(), visible);
}

void TFrmNmLirfo::AjustarColumnaGrilla(const QString& fieldName, bool visible)
{
    if (const auto column = BuscarColumnaGrilla(*DBGFrm, fieldName))
        DBGFrm->setColumnHidden(*column, !visible);
}

} // namespace orvalt
