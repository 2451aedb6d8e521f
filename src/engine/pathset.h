#pragma once

#include <QString>

#include <functional>
#include <string_view>
#include <unordered_set>

// A set of paths for the scans' hundreds of thousands of items: Qt's string
// hash is slow on long paths.
struct PathHash
{
    size_t operator()(const QString& path) const
    {
        return std::hash<std::u16string_view>()(
            std::u16string_view(reinterpret_cast<const char16_t*>(path.constData()), size_t(path.size())));
    }
};

using PathSet = std::unordered_set<QString, PathHash>;
