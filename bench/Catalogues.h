#pragma once

#include <QTemporaryDir>

namespace orvalt::bench {

inline constexpr int kSmallCatalogue = 100;
inline constexpr int kFullCatalogue = 32'767;

/// A SQLite file with the sample data, in which company 1 has that many concepts.
class SampleFile {
public:
    explicit SampleFile(int concepts);

    QString path() const { return m_folder.filePath("sample.db"); }

private:
    QTemporaryDir m_folder;
};

} // namespace orvalt::bench
