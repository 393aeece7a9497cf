-- The role under which orvalt-server uses a PostgreSQL database. Run this as a superuser, in that database,
-- after `orvalt-server init`; then give the role a password with psql's `\password orvalt`.
--
-- Clerks' command texts run under this role, so it must be able to do no more than they may.

do $$
begin
    create role orvalt login;
exception when duplicate_object then
    -- Roles belong to the cluster: another of its databases already uses this one.
    null;
end $$;

grant select on gn_empre, nm_conce to orvalt;
grant select, insert, update on nm_lirfo to orvalt;

-- Even a SELECT writes to disk when it sorts.
alter role orvalt set temp_file_limit = '256MB';

-- A read-only transaction does not stop these functions, and everybody may call them. PostgreSQL cannot
-- deny a right to one role, so they are taken from PUBLIC, in this database only: grant them back to any
-- other role that needs them.
do $$
declare
    routine regprocedure;
begin
    for routine in
        select oid from pg_proc
        where pronamespace = 'pg_catalog'::regnamespace and proname ~ any (array[
            '^pg_(terminate|cancel)_backend$',           -- end other clerks' work
            '^pg_stat_get_(backend_)?activity$',         -- read other clerks' statements
            '^set_config$',                              -- lift the limits
            '^pg_(try_)?advisory_',                      -- hold locks that outlive the rollback
            '^(lo_|loread$|lowrite$)',                   -- large objects
            '^pg_(notify|logical_emit_message)$',        -- write to the queue and to the log
            '_to_xml|^ts_(stat|rewrite)$'])              -- run a second statement out of sight
    loop
        execute format('revoke execute on function %s from public', routine);
    end loop;
end $$;
