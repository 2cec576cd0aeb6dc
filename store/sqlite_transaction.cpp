// Beginning, committing and rolling back one transaction.
#include "store/sqlite_transaction.h"

#include "store/sqlite_connection.h"
#include "store/sqlite_error.h"

TSqliteTransaction::TSqliteTransaction(TSqliteConnection& connection, TMode mode)
    : m_connection(connection)
{
    m_connection.Execute(mode == TMode::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

TSqliteTransaction::~TSqliteTransaction()
{
    if (m_open) {
        try {
            m_connection.Execute("ROLLBACK");
        } catch (const TSqliteError&) {
            // SQLite may already have rolled back on its own after an I/O error.
        }
    }
}

void TSqliteTransaction::Commit()
{
    m_connection.Execute("COMMIT");
    m_open = false;
}
