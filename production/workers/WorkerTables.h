#pragma once
// Reading the level tables and the view template of a hired character's data
// file: every value of a table at least its minimum, and a template that
// carries the character's view component.
#include <memory>
#include <string>

#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "engine/scene/GameObject.h"

namespace zorez::production {

template <class T>
grades::LevelDataList<T> ReadWorkerTable(const data::DataReader& reader, const char* key, T minimum) {
    const data::DataReader table = reader.Field(key);
    grades::LevelDataList<T> levels = grades::LevelDataList<T>::FromData(table);
    for (std::size_t i = 0; i < levels.Rows().size(); ++i)
        if (levels.Rows()[i].Reward < minimum)
            table.At(i).Field("reward").Fail("must be " + std::to_string(minimum) + " or more");
    return levels;
}

template <class TView>
std::shared_ptr<engine::GameObject> ReadWorkerTemplate(const data::DataReader& reader, const char* key,
                                                       const char* viewName) {
    const data::DataReader field = reader.Field(key);
    std::shared_ptr<engine::GameObject> made = field.Template();
    if (!made || made->GetComponent<TView>() == nullptr) field.Fail(std::string("has no ") + viewName);
    return made;
}

}  // namespace zorez::production
