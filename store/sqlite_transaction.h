// A transaction that is rolled back unless it was committed.
#pragma once

class TSqliteConnection;

class TSqliteTransaction {
public:
    enum class TMode { Deferred, Immediate };

    TSqliteTransaction(TSqliteConnection& connection, TMode mode);
    ~TSqliteTransaction();
    TSqliteTransaction(const TSqliteTransaction&) = delete;
    TSqliteTransaction& operator=(const TSqliteTransaction&) = delete;

    void Commit();

private:
    TSqliteConnection& m_connection;
    bool m_open = true;
};
