// Opening the store for one piece of work, and the error its failures raise.
#include "store/store_work.h"

#include "store/error_texts.h"

TStoreWork::TStoreWork(const std::filesystem::path& file, TStoreAccess access, TFailedAction told,
                       const std::string& valueName)
    : m_file(file), m_told(told), m_valueName(valueName), m_firstValueName(valueName)
{
    TRegistryStore::TOpening opening = TRegistryStore::OpenStore(file, access);
    if (!opening.Store) {
        throw Failure(opening.Failure);
    }
    m_store = std::move(opening.Store);
}

TStoreError TStoreWork::Failure(const std::string& reason) const
{
    return m_told == TFailedAction::Get ? GetDataError(m_valueName, m_file, reason)
                                        : SetDataError(m_valueName, m_file, reason);
}

void TStoreWork::CommitAsFirst()
{
    m_valueName = m_firstValueName;
    m_store->Commit();
}

void TStoreWork::CreateKey(std::string_view keyPath)
{
    if (!m_store->CreateKey(keyPath)) {
        throw Failure(m_store->LastFailure());
    }
}
