#include "wizard/cmpmediaplayermemoryfile.h"

#include <algorithm>

QString memoryFileErrorText(MemoryFileResult result) {
    switch (result) {
    case MemoryFileResult::Ok:
        return {};
    case MemoryFileResult::InvalidFileName:
        return QStringLiteral("Invalid file name");
    case MemoryFileResult::FileNameInUse:
        return QStringLiteral("File name is in use");
    case MemoryFileResult::FileAlreadyOpen:
        return QStringLiteral("File is already open");
    case MemoryFileResult::InternalError:
        return QStringLiteral("Internal error");
    }
    return QStringLiteral("Internal error");
}

QString memoryFileExtension(const QString& name) {
    const qsizetype folderEnd =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < folderEnd)
        return {};
    return name.mid(dot + 1).toUpper();
}

TMediaPlayerMemoryFile* TMediaPlayerMemoryExtension::findFile(const QString& fileName) const {
    const auto found = std::find_if(m_files.cbegin(), m_files.cend(),
                                    [&](const auto* file) { return file->FileName() == fileName; });
    return found == m_files.cend() ? nullptr : *found;
}

TMediaPlayerMemoryExtension* MediaPlayerMemoryExtensions::find(const QString& extension) const {
    for (const auto& entry : m_extensions) {
        if (entry->extension() == extension)
            return entry.get();
    }
    return nullptr;
}

TMediaPlayerMemoryExtension* MediaPlayerMemoryExtensions::add(const QString& extension) {
    m_extensions.push_back(std::make_unique<TMediaPlayerMemoryExtension>(extension));
    return m_extensions.back().get();
}

void MediaPlayerMemoryExtensions::forget(const TMediaPlayerMemoryFile* file) {
    for (const auto& entry : m_extensions)
        entry->files().removeAll(file);
}

TMediaPlayerMemoryFile::TMediaPlayerMemoryFile(MediaPlayerMemoryExtensions& extensions)
    : m_extensions(extensions) {}

TMediaPlayerMemoryFile::~TMediaPlayerMemoryFile() {
    m_extensions.forget(this);
}

MemoryFileResult TMediaPlayerMemoryFile::setFileName(const QString& name) {
    if (name == m_fileName)
        return MemoryFileResult::Ok;
    const QString extension = memoryFileExtension(name);
    if (!name.isEmpty() && extension.isEmpty())
        return MemoryFileResult::InvalidFileName;
    TMediaPlayerMemoryExtension* target = name.isEmpty() ? nullptr : m_extensions.find(extension);
    if (target != nullptr && target->findFile(name) != nullptr)
        return MemoryFileResult::FileNameInUse;
    leaveOldExtension();
    if (!name.isEmpty()) {
        if (target == nullptr)
            target = m_extensions.add(extension);
        target->files().append(this);
    }
    m_fileName = name;
    return MemoryFileResult::Ok;
}

// An extension keeps its last entry: its list is never emptied by a rename.
void TMediaPlayerMemoryFile::leaveOldExtension() {
    if (m_fileName.isEmpty())
        return;
    TMediaPlayerMemoryExtension* old = m_extensions.find(memoryFileExtension(m_fileName));
    if (old == nullptr || old->files().size() <= 1)
        return;
    const auto entry = std::find_if(old->files().begin(), old->files().end(),
                                    [&](auto* file) { return file->FileName() == m_fileName; });
    if (entry != old->files().end())
        old->files().erase(entry);
}
