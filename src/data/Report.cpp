/*
 * Connects the report to the record and the company, and adapts it while it prints. describeReport
 * registers both data sources and binds two handlers. One runs before an object prints and sets
 * the labels, captions and visibility within a band; the other answers the report's requests for
 * named values. Both call functions of the main form, so bindTo must have supplied them before
 * printing.
 */
#include "data/DNmLirfo.h"
#include "data/ReportTemplate.h"

namespace orvalt {
namespace {

/// In place of a text, marks a memo as one to hide.
constexpr QStringView kHidden = u"{VISIBLE_FALSE}";

constexpr int kMexico = 5;
constexpr int kPeru = 6;

} // namespace

void TDtmNmLirfo::describeReport()
{
    frxDBDtsDatos->setDataSet(QryNmLirfo);
    frxDBDtsEmpresa->exposeOnly({"cod_empr", "nom_empr", "nit_empr", "bmp_repo"});

    frxEstandar->addDataSet(*frxDBDtsDatos);
    frxEstandar->addDataSet(*frxDBDtsEmpresa);
    frxEstandar->onBeforePrint.bind("frxEstandarBeforePrint",
                                    std::bind_front(&TDtmNmLirfo::frxEstandarBeforePrint, this));
    frxEstandar->onGetValue.bind("frxEstandarGetValue",
                                 std::bind_front(&TDtmNmLirfo::frxEstandarGetValue, this));

    frxPDFExport1->author = "FastReport";
    frxPDFExport1->subject = "FastReport PDF export";
}

void TDtmNmLirfo::DataModuleCreate(QObject*)
{
    // Finds the report datasets by type among the direct children, so one added to the constructor
    // with this parent is included.
    for (auto* dataSet : findChildren<report::ReportDataSet*>(QString(), Qt::FindDirectChildrenOnly))
        dataSet->OpenDataSource = true;
}

// Nothing is kept between calls, so each printout has the labels and captions of its moment.
void TDtmNmLirfo::frxEstandarBeforePrint(report::ReportObject& sender) const
{
    if (!dynamic_cast<report::Band*>(&sender))
        return; // Only a band contains objects.

    QList<std::pair<QString, QString>> entries;
    for (const Field* field : QryNmLirfo->fields()) {
        // A hidden field puts the marker in both entries, so its label memo and its value memo
        // disappear together.
        const QString value = field->isVisible() ? field->displayLabel() : kHidden.toString();
        entries.emplace_back(labelMemoName(field->name()), value);
        entries.emplace_back(valueMemoName(field->name()), value);
    }
    entries.emplace_back("MmoTabPrimas", m_form.TabSheet3Caption());
    entries.emplace_back("Memo24", m_form.TabSheet4Caption());

    for (const auto& [name, value] : entries) {
        report::ReportObject* object = sender.findObject(name);
        if (!object)
            continue;
        // Set both ways, so an object hidden earlier comes back when its field is visible again.
        // The marker itself is never written as text.
        object->visible = value != kHidden;
        if (auto* memo = dynamic_cast<report::Memo*>(object); memo && memo->visible)
            memo->text = value;
    }
}

// Other names leave the value untouched. For country 6, EsPeru gives "S" and EsMejico "N".
void TDtmNmLirfo::frxEstandarGetValue(const QString& name, QVariant& value) const
{
    if (name == u"Usuario")
        value = m_form.CodiUsua();
    if (name == u"EsPeru")
        value = m_form.gSmPaiEmpr() == kPeru ? "S" : "N";
    if (name == u"EsMejico")
        value = m_form.gSmPaiEmpr() == kMexico ? "S" : "N";
}

} // namespace orvalt
