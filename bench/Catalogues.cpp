/*
 * Creates a temporary SQLite sample database and tops company 1 up to the requested number of
 * concepts.
 */
#include "Catalogues.h"

#include "server/LocalServer.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace orvalt::bench {

SampleFile::SampleFile(int concepts)
{
    server::createLocalDatabase(path(), server::Contents::Sample);
    SQLite::Database database(path().toStdString(), SQLite::OPEN_READWRITE);
    // Codes already taken are skipped; with 10 concepts present and 100 requested, the limit lets
    // 90 in.
    SQLite::Statement fill(database, R"(
        with recursive codes(code) as (select 1 union all select code + 1 from codes where code < 32767)
        insert into nm_conce
        select 1, code, 'Bonificación por producción ' || code from codes
        where code not in (select cod_conc from nm_conce where cod_empr = 1)
        limit ? - (select count(*) from nm_conce where cod_empr = 1))");
    fill.bind(1, concepts);
    fill.exec();
}

} // namespace orvalt::bench
