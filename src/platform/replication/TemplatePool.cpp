/*
 * Keeps templates in one map by id and makes scene objects from them. Instantiate gets its
 * template through the virtual LoadTemplate, so a pool that overrides only the lookup keeps the
 * check for an empty template and the enabling.
 */
#include "platform/replication/TemplatePool.h"

#include "platform/base/Resettable.h"
#include "platform/replication/NetEntity.h"

#include <fmt/format.h>

namespace {

Resettable<std::map<TemplateId, Template>> templates;

} // namespace

// A second Add under the same id replaces the earlier template.
void NetTemplates::Add(TemplateId id, Template source) {
    (*templates)[id] = std::move(source);
}

Template NetTemplates::Find(TemplateId id) {
    const auto found = templates->find(id);
    return found == templates->end() ? Template() : found->second;
}

Template TemplatePool::LoadTemplate(TemplateId id) {
    return NetTemplates::Find(id);
}

SceneObject& TemplatePool::Instantiate(TemplateId id, Vec3 position, Quat rotation) {
    const Template source = LoadTemplate(id);
    if (!source)
        throw std::out_of_range(fmt::format("no network template has the id {}", id.value));
    SceneObject& copy = source.Instantiate(position, rotation);
    if (auto* entity = copy.Find<NetEntity>())
        entity->SetEnabled(true);
    return copy;
}

// The :: in the body is needed: a plain Destroy would name this method and call itself.
void TemplatePool::Destroy(SceneObject& object) {
    ::Destroy(object);
}
