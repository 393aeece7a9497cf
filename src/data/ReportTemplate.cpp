/*
 * Builds the printed page of the parameter record from constant tables: a header with the company,
 * one line for each role and a footer with the user. masterData walks kRows in order, puts a
 * heading from kHeadings before the row that opens its group and hands each row to addRow, while a
 * running top carries the position down the band. Memo names are made from field names by
 * labelMemoName and valueMemoName, so a memo can be found from its field. Renaming and hiding come
 * last, since they look up memos that the loop has just made.
 */
#include "data/ReportTemplate.h"

#include "data/Roles.h"

namespace orvalt {
namespace {

using report::Band;
using report::Memo;
using report::Style;

// Lengths are in millimetres, from the top-left corner of the band.
constexpr qreal kRowHeight = 5;
constexpr qreal kSpaceBelowRows = 1.5;
constexpr qreal kSmallLineHeight = 4;

constexpr Style kSmall{.points = 7};
constexpr Style kPlain{.points = 8};
constexpr Style kItalic{.points = 8, .italic = true};
constexpr Style kBold{.points = 8, .bold = true};
constexpr Style kCompanyName{.points = 10, .bold = true, .stretched = true};
constexpr Style kHeading{.points = 10, .bold = true, .framed = true, .filled = true, .heading = true};

// Headings and rows follow one another, so that a new one moves the rest down.
struct Heading {
    // Added to the running position before the first row's own step. The heading over cod_pens
    // takes 6.3 and the row 6.1, so that row starts 12.4 below COD_HONO.
    qreal step; ///< From the top of the line above to this one's.
    RoleRef firstRow;
    const char* name;
    const char* text;
    // The width stays 190 whatever this is, so -1.1 also moves the right edge, to 188.9.
    qreal left = 0;
};

// clang-format off
constexpr Heading kHeadings[] = {
    {0.3, "COD_SUEL", "Memo1", "    PAGOS"},
    {6.3, "cod_pens", "Memo9", "    DESCUENTOS LEGALES"},
    {7.6, "cod_vact", "Memo24", "    PRESTACIONES SOCIALES"},
    {6.4, "cod_pri1", "MmoTabPrimas", "    PRIMAS"},
    {6.9, "COD_RPOE", "Memo2", "    CONCEPTOS BALANCE NETO NÓMINA", -1.1},
    {6.6, "cod_rtre", "Memo50", "    REAJUSTES"},
    {4.8, "COD_RHRE", "Memo147", "    REAJUSTES HONORARIOS"},
};

// One printed line: the role's label, its code and its description. The step works as in Heading,
// counted from the heading if one comes directly before the row.
struct Row {
    qreal step;
    RoleRef role;
    qreal labelWidth;
    // The description starts at 101, so 87 makes it end at 188, inside the 190 that the headings
    // span.
    qreal descriptionWidth = 87;
};

// The order here is the print order and differs from that of kRoles. The spelling of a column
// matters too, because it becomes part of the memo names. The assertion below compares the sizes
// and looks for each role, which together mean that no role is missing or listed twice.
constexpr Row kRows[] = {
    {6.4, "COD_SUEL", 25},
    {5.5, "cod_con1", 25},
    {5.5, "cod_con2", 25},
    {5.7, "cod_con3", 25},
    {5.8, "cod_tran", 25},
    {5.5, "cod_alim", 25},
    {5.5, "cod_inte", 25},
    {6.4, "COD_HONO", 25},
    {6.1, "cod_pens", 70},
    {5.5, "cod_volu", 70},
    {5.5, "cod_salu", 70},
    {5.8, "cod_fons", 70},
    {6.2, "cod_cscg", 70},
    {5.5, "COD_EPSA", 70},
    {5.6, "cod_rete", 70},
    {5.6, "COD_REMI", 70},
    {5.4, "cod_rtfi", 70},
    {6.1, "COD_RIMI", 70},
    {6.0, "COD_RCRC", 70},
    {5.5, "COD_HRMI", 70},
    {5.3, "COD_COMI", 70},
    {6.2, "cod_vact", 52},
    {5.5, "cod_vacd", 41},
    {5.5, "cod_vacr", 45},
    {5.5, "COD_AARL", 65},
    {5.3, "cod_cesa", 41},
    {5.7, "cod_cesd", 39},
    {5.5, "cod_intc", 50},
    {6.3, "cod_inde", 25},
    {6.4, "cod_pri1", 58.8},
    {5.5, "cod_pri2", 58.8},
    {5.5, "cod_rtpl", 58.8},
    {5.8, "COD_RMPL", 58.8},
    {5.7, "COD_RPOI", 58.8},
    {5.5, "COD_RPMI", 58.7},
    {5.5, "COD_RPOE", 59},
    {5.5, "COD_RPME", 59.5},
    {6.1, "cod_rtre", 59.4},
    {5.8, "COD_RMRE", 59},
    {5.5, "cod_fore", 58.8},
    {5.7, "cod_pere", 58.8},
    {5.8, "cod_sare", 58.8},
    {5.5, "COD_REOI", 58.8},
    {6.0, "COD_RMOI", 58.8, 60},
    {5.5, "COD_REOE", 58.8},
    {5.8, "COD_RMOE", 58.8},
    {6.2, "COD_RHRE", 66},
    {6.8, "COD_RHRM", 66},
    {6.1, "COD_RHOI", 66},
    {6.3, "COD_RHMI", 66, 60},
    {5.7, "COD_RHOE", 66},
    {6.1, "COD_RHME", 66},
};
// clang-format on
static_assert(std::size(kRows) == std::size(kRoles) && listsEveryRole(kRows, &Row::role));

/// A description that prints through an expression. Its name is not the usual one, so the before-print
/// hook does not hide it with its field.
struct UnboundDescription {
    RoleRef role;
    const char* name;
};
// Matched by role index, so the case of the column has no effect here.
constexpr UnboundDescription kUnboundDescriptions[] = {{"cod_cscg", "Memo169"}, {"COD_AARL", "Memo124"}};

/// Names that are written in another case than their field.
constexpr const char* kOddSpellings[] = {"Mmocod_comiV", "MmoDtfNmbCOMIV", "MmoDtfNmbHRMIV"};

/// Hidden unless the before-print hook shows them, which it never does for the heading.
constexpr const char* kHiddenMemos[] = {"MmoCOD_EPSAD", "MmoCOD_EPSAV", "MmoDtfNmbEPSAV", "MmoCOD_COMID",
                                        "Memo147"};

// Leaves 215.9 - 20 = 195.9 between the side margins. On A4, 210 wide, the same margins leave 190,
// which is as far right as the bands reach.
constexpr report::PageLayout Page1{.paper = {215.9, 279.4}, .margins = {10, 10, 10, 10}};

Band emptyBand(const QString& name, qreal height)
{
    Band band;
    band.name = name;
    band.height = height;
    return band;
}

Band pageHeader()
{
    Band band = emptyBand("PageHeader1", 30);

    // Bound to a field of the company dataset, whereas the memos below reach that dataset through
    // expressions in their text.
    report::Picture& logo = band.addPicture("Picture1", {1, 2, 30, 26});
    logo.dataSet = kCompanyReportData;
    logo.dataField = "bmp_repo";

    band.addMemo("QryGnEmprenom_empr", {32.6, 0, 133, 5}, kCompanyName, R"([frxDBDtsEmpresa."nom_empr"])");
    band.addMemo("Memo45", {32.6, 10.3, 126, kSmallLineHeight}, kBold,
                 R"(NIT: [frxDBDtsEmpresa."nit_empr"])");
    band.addMemo("Memo38", {32.6, 15.6, 126, kSmallLineHeight}, kBold, "Parámetros de Conceptos");

    // A caption starts at 167 and is 11.3 wide, so it ends at 178.3, exactly where its value
    // begins.
    const auto caption = [](qreal top) { return QRectF(167, top, 11.3, kSmallLineHeight); };
    // These end with the headings, so that the report also fits between the margins of an A4 sheet.
    const auto value = [](qreal top) { return QRectF(178.3, top, 11.7, kSmallLineHeight); };
    band.addMemo("Memo39", caption(10.3), kSmall, "Página :");
    band.addMemo("Memo42", value(10.3), kSmall, "[Page#]");
    band.addMemo("Memo40", caption(14.9), kSmall, "Fecha:");
    band.addMemo("Memo43", value(14.9), kSmall, "[Date]");
    band.addMemo("Memo41", caption(19.6), kSmall, "Hora:");
    band.addMemo("Memo44", value(19.6), kSmall, "[Time]");
    return band;
}

Band pageFooter()
{
    Band band = emptyBand("PageFooter1", 24.2);
    // The memos share one line, so only the left edge and the width vary.
    const auto at = [](qreal left, qreal width) { return QRectF(left, 0.2, width, kSmallLineHeight); };
    band.addMemo("Memo10", at(1, 13), kItalic, "Orvalt:");
    band.addMemo("Programa", at(14.3, 30), kPlain, "ZNmLirfo");
    band.addMemo("Memo11", at(47.1, 14), kItalic, "Usuario:");
    band.addMemo("Usuario", at(62, 30), kPlain, "[Usuario]");
    band.addMemo("productCredit", at(120, 50), kPlain, "Nómina - Parámetros por Conceptos");
    band.addMemo("makerCredit", at(170.9, 17), kItalic, "Orvalt");
    return band;
}

// The field name serves twice, as the binding to the record dataset and as the source of the
// memo's name. It takes a role's code column as well as its description field.
void addValueMemo(Band& band, const QString& field, const QRectF& box)
{
    Memo& memo = band.addMemo(valueMemoName(field), box, kBold);
    memo.dataSet = kRecordReportData;
    memo.dataField = field;
}

// Adds three memos at the same top: the label from 4, the code from 75 and the description from
// 101. The widest label, 70, ends at 74 and so stays clear of the code.
void addRow(Band& band, const Row& row, qreal top)
{
    const auto at = [top](qreal left, qreal width) { return QRectF(left, top, width, kRowHeight); };
    band.addMemo(labelMemoName(row.role.spelling()), at(4, row.labelWidth), kBold, row.role->label);
    addValueMemo(band, row.role.spelling(), at(75, 25));

    const QRectF description = at(101, row.descriptionWidth);
    // A role in this table gets an expression in place of a bound field: cod_cscg prints
    // [frxDBDtsDatos."DtfNmbCscg"] in Memo169. The early return keeps the bound memo from being
    // added on top of it.
    for (const auto& [role, name] : kUnboundDescriptions) {
        if (role.index() == row.role.index()) {
            band.addMemo(name, description, kBold, QString(R"([frxDBDtsDatos."%1"])").arg(role->description));
            return;
        }
    }
    addValueMemo(band, row.role->description, description);
}

Band masterData()
{
    Band band = emptyBand("MasterData1", 0);
    qreal top = 0;
    // Starts from 0, so the first heading lands at 0.3 and COD_SUEL at 0.3 + 6.4 = 6.7. The next
    // row, cod_con1, follows at 12.2.
    for (const Row& row : kRows) {
        for (const Heading& heading : kHeadings) {
            if (heading.firstRow.index() != row.role.index())
                continue;
            top += heading.step;
            band.addMemo(heading.name, {heading.left, top, 190, kRowHeight}, kHeading, heading.text);
        }
        // Must come after the search for a heading, whose step has to move this row down as well.
        top += row.step;
        addRow(band, row, top);
    }
    // The height is known only now: top is that of the last row, so its own height and the space
    // below are still to be added.
    band.height = top + kRowHeight + kSpaceBelowRows;

    // The rows made these names from the tables' spelling, such as MmoCOD_COMIV for Mmocod_comiV.
    // The lookup therefore has to ignore case, and each name listed here must belong to a row
    // above, because the result is used without a test.
    for (const char* name : kOddSpellings)
        band.findObject(QString(name))->name = name;
    for (const char* name : kHiddenMemos)
        band.findObject(QString(name))->visible = false;
    return band;
}

} // namespace

// Puts together a new template at each call. Usuario has to stay among the variables, because the
// footer prints it as [Usuario].
report::Template parameterReport()
{
    return {
        .title = "Parámetros de Conceptos",
        .variables = {" ZNMLIRFO", "Usuario", "EsPeru", "EsMejico"},
        .layout = Page1,
        .header = pageHeader(),
        .data = masterData(),
        .dataSet = kRecordReportData,
        .footer = pageFooter(),
    };
}

// Keeps the case of the field: COD_SUEL gives MmoCOD_SUELD. The last letter is what tells a
// column's label from its value.
QString labelMemoName(const QString& field)
{
    return "Mmo" + field + "D";
}

// COD_SUEL gives MmoCOD_SUELV and the description field DtfSueldo gives MmoDtfSueldoV.
QString valueMemoName(const QString& field)
{
    return "Mmo" + field + "V";
}

} // namespace orvalt
