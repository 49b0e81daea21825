/*
 * Turns the part data into a scene tree in one pass from the bottom of the map to the top. Each
 * section is laid out in map units and scaled down as a whole, while a running height in world
 * units places the next section and finally limits the scrolling. Templates are registered first,
 * because the clouds are copied from one while the sections are being built. The truck, arrival
 * effect and camera stand outside the sections and so work in world units. The stage-node keeper
 * receives its references last and only then sets up its paths.
 */
#include "ui/map/WorldMapBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/StageScene.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/Cloud.h"
#include "ui/map/MapLook.h"
#include "ui/map/MapScroll.h"
#include "ui/map/MotionPath.h"
#include "ui/map/StageItem.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// World units per map unit. Sections carry it as their scale; things placed outside a section must
// multiply by it themselves.
constexpr float Unit = 1.f / StageItemManager::MapUnits;
constexpr float GroundTile = 240.f;
// Ground and backdrop run wider than a phone so wide windows show no edge.
constexpr float SceneryWidth = 1440.f;
constexpr float GroundAlpha = 0.55f;
constexpr float DragAreaSize = 400.f;
constexpr uint32_t SkyColour = 0x2a3357;
constexpr const char* CloudTemplate = "MapCloud";
constexpr float CloudSize = 260.f;
constexpr float CloudAlpha = 0.92f;

// Puts the renderer in the World group, which the world camera's culling mask selects; in another
// group that camera would not draw it. The renderer is returned so callers can go on to set alpha
// or flip.
platform::SpriteRenderer* Sprite(GameObject* o, const std::string& name, float w, float h, int layer, int order = 0) {
    auto* s = o->AddComponent<platform::SpriteRenderer>();
    s->SetSprite(name);
    s->SetSize({w, h});
    s->SetGroup(platform::RenderGroup::World);
    s->SetSortingLayer(layer);
    s->SetSortingOrder(order);
    return s;
}

// The position is local, so x and y are map units under a section but world units under the map
// root.
GameObject* At(const std::string& name, platform::Transform* parent, float x, float y) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition({x, y, 0});
    return o;
}

// The section's scenery; answers the (empty) holder of its road dots, laid once its road is built.
GameObject* BuildSection(GameObject* section, const MapPartData& data, int index) {
    platform::Transform* t = section->transform();
    Sprite(At("Backdrop", t, 0, data.height / 2), "UI_Background_" + std::to_string(data.background), SceneryWidth,
           data.height, MapLook::Backdrop);
    GameObject* ground = At("Ground", t, 0, 0);
    const int columns = static_cast<int>(std::ceil(SceneryWidth / GroundTile));
    // Rows fill the section's height exactly, so one part's ground never runs into the next.
    const int rows = std::max(1, static_cast<int>(std::lround(data.height / GroundTile)));
    // A height of 1000 gives round(4.17) = 4 rows of 250 each. A height of 100 rounds to 0 rows,
    // which the minimum of 1 lifts to a single row of 100, so this never divides by zero.
    const float rowHeight = data.height / static_cast<float>(rows);
    const std::string tile = "Map_Ground_" + std::to_string(data.ground);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Positions are tile centres: the six columns of 240 run from -600 to 600, covering
            // -720 to 720.
            const float x = -SceneryWidth / 2 + GroundTile * (static_cast<float>(c) + 0.5f);
            const float y = rowHeight * (static_cast<float>(r) + 0.5f);
            Sprite(At("Tile", ground->transform(), x, y), tile, GroundTile, rowHeight, MapLook::Ground)
                ->SetAlpha(GroundAlpha);
        }
    GameObject* dots = At("RoadDots", t, 0, 0);
    GameObject* decorations = At("Decorations", t, 0, 0);
    // The negated y is the sorting order: a decoration at y 120 gets -120 and covers one at y 300,
    // which gets -300.
    for (const MapPartData::Decoration& d : data.decorations) {
        // Lower things stand in front of higher ones.
        auto* s = Sprite(At(d.sprite, decorations->transform(), d.pos.x, d.pos.y), d.sprite, d.size.x, d.size.y,
                         MapLook::Decoration, -static_cast<int>(d.pos.y));
        s->SetFlipX(d.flip);
    }
    (void)index;
    return dots;
}

}  // namespace

std::vector<Vector3> WorldMapBuilder::RoadDots(const std::vector<Vector3>& road) {
    if (road.size() < 2) return {};
    return RoadDots(MotionPath::MakeSpline(road), road);
}

std::vector<Vector3> WorldMapBuilder::RoadDots(const platform::CatmullRomPath& spline, const std::vector<Vector3>& road) {
    std::vector<Vector3> dots;
    if (road.size() < 2) return dots;
    // A road whose points all coincide has no length and gets no dots.
    const float total = spline.Length();
    if (total <= 0.f) return dots;
    // Only control points with z exactly 0 count as stage points. The others bend the road, and
    // dots may lie on them.
    std::vector<Vector3> stops;
    for (const Vector3& p : road)
        if (p.z == 0.f) stops.push_back(p);
    // Sample finely and drop a dot each time the walked length passes the next step.
    const int samples = static_cast<int>(road.size()) * 40;
    Vector3 prev = MotionPath::PointOf(spline, 0.f);
    // The first dot is due half a step in, so the marks are 22, 66, 110 and so on along the road.
    float walked = 0, next = RoadDotStep / 2;
    for (int k = 1; k <= samples; ++k) {
        const Vector3 p = MotionPath::PointOf(spline, static_cast<float>(k) / static_cast<float>(samples));
        walked += Vector3::Distance(p, prev);
        prev = p;
        if (walked < next) continue;
        // The mark moves on from its old value, not from the walked length, so overshooting by
        // part of a sample does not add up along the road. It moves before the clearance test, so
        // a dropped dot leaves a gap without shifting the later ones.
        next += RoadDotStep;
        bool clear = true;
        for (const Vector3& s : stops) clear = clear && Vector3::Distance({p.x, p.y, 0}, {s.x, s.y, 0}) >= RoadClear;
        if (clear) dots.push_back({p.x, p.y, 0});
    }
    return dots;
}

void WorldMapBuilder::RegisterTemplates() {
    platform::Templates::Register(StageItem::TemplateName, [](GameObject& root) { StageItem::BuildTemplate(root); });
    platform::Templates::Register(CloudTemplate, [](GameObject& root) {
        auto* cloud = root.AddComponent<Cloud>();
        // Three overlapping puffs 260 wide, centred at x -117, 0 and 130; the loop index as
        // sorting order puts later puffs in front.
        const float xs[] = {-CloudSize * 0.45f, 0, CloudSize * 0.5f};
        const float ys[] = {0, CloudSize * 0.18f, -CloudSize * 0.06f};
        for (int i = 0; i < 3; ++i) {
            GameObject* c = At("Cloud_" + std::to_string(i), root.transform(), xs[i], ys[i]);
            Sprite(c, "Map_Cloud", CloudSize, CloudSize * 0.7f, MapLook::Cloud, i)->SetAlpha(CloudAlpha);
            cloud->cloudlist.emplace_back(c);
        }
    });
}

WorldMapBuilder::Result WorldMapBuilder::Build(const std::vector<MapPartData>& parts, StageItemManager* manager,
                                               GameManager* gm) {
    RegisterTemplates();
    Result result;
    GameObject* root = GameObject::Create("WorldMap");
    result.worldmap = root;
    std::vector<platform::Ref<MotionPath>> paths;
    std::vector<platform::Ref<GameObject>> sections, clouds;
    float y = FirstSectionY;
    for (size_t i = 0; i < parts.size(); ++i) {
        const MapPartData& data = parts[i];
        GameObject* section = At("Part_" + std::to_string(i + 1), root->transform(), 0, y);
        // From here on the section's children use map units, while its own position stays in world
        // units.
        section->transform()->SetLocalScale({Unit, Unit, 1});
        GameObject* dots = BuildSection(section, data, static_cast<int>(i));
        GameObject* road = At("Road", section->transform(), 0, 0);
        auto* path = road->AddComponent<MotionPath>();
        path->controlPoints = data.road;
        path->samples = data.samples;
        // Control points and samples must be set before this call, since the spline read below for
        // the dots comes from them.
        path->Rebuild();
        // The road's spline, built once, serves its tables and its dots.
        for (const Vector3& p : RoadDots(path->Spline(), data.road))
            Sprite(At("Dot", dots->transform(), p.x, p.y), "Map_Road", 30, 24, MapLook::Road);
        paths.emplace_back(path);
        GameObject* cover = At("Clouds", section->transform(), 0, 0);
        for (const platform::Vector2& c : data.clouds) {
            GameObject* cloud = platform::Instantiate(CloudTemplate, cover->transform());
            // The data's position is added to the copy's own, so any offset the template holds is
            // kept.
            if (cloud) cloud->transform()->SetLocalPosition(cloud->transform()->localPosition() + Vector3{c.x, c.y, 0});
        }
        clouds.emplace_back(cover);
        sections.emplace_back(section);
        // The next section starts exactly where this one ends; after the loop y is the top of the
        // whole map.
        y += data.height * Unit;
    }

    GameObject* truck = At("Character", root->transform(), 0, 0);
    // The picture is a raised child, so the parent's position can stay on the road while the truck
    // is drawn above it.
    GameObject* body = At("Truck", truck->transform(), 0, MapLook::TruckRise * Unit);
    Sprite(body, "UI_Icon_Truck", MapLook::TruckSize * Unit, MapLook::TruckSize * Unit, MapLook::Truck);
    GameObject* fxObject = At("ArrivedEffect", root->transform(), 0, 0);
    auto* fx = fxObject->AddComponent<platform::ParticleSystem>();
    fx->group = platform::RenderGroup::World;
    fx->sortingLayer = MapLook::Arrival;
    fx->emitter.sprite = "star";
    fx->emitter.burstCount = 14;
    // With no steady rate, the burst of 14 is the sole source of particles.
    fx->emitter.rate = 0;
    fx->emitter.duration = 0.3f;
    fx->emitter.lifetime = 0.6f;
    fx->emitter.startSpeedMin = 1.2f;
    fx->emitter.startSpeedMax = 2.4f;
    fx->emitter.startSizeMin = 0.18f;
    fx->emitter.startSizeMax = 0.32f;
    fx->emitter.endSizeFactor = 0.3f;
    fx->emitter.gravity = -2.f;
    fx->SetStartColor(platform::Color::FromRgb(0xffe066));
    fxObject->SetActive(false);

    GameObject* camObject = GameObject::Create("World Camera");
    camObject->transform()->SetPosition({0, StageItemManager::CameraStartY, -10});
    auto* cam = camObject->AddComponent<platform::Camera>();
    cam->SetOrthographicSize(StageScene::ViewHalfHeight);
    cam->SetDepth(CameraDepth);
    cam->SetCullingMask(platform::RenderGroup::World);
    cam->SetClears(true);
    cam->SetBackgroundColor(platform::Color::FromRgb(SkyColour));
    result.camera = cam;
    // A child of the camera, so the drag area moves along with the view and stays under the finger
    // wherever the map is scrolled.
    GameObject* drag = At("MapDrag", camObject->transform(), 0, 0);
    auto* area = drag->AddComponent<platform::Collider2D>();
    area->SetBox({DragAreaSize, DragAreaSize});
    area->SetGroup(platform::RenderGroup::World);
    area->SetSortingLayer(MapLook::DragArea);
    auto* scroll = drag->AddComponent<MapScroll>();
    scroll->camera = cam;
    scroll->minY = StageItemManager::CameraStartY;
    // The camera's centre stops half a view below the map's top, so nothing above it shows. The
    // lower bound keeps a map shorter than the view from getting a range that runs backwards.
    scroll->maxY = std::max(scroll->minY, y - StageScene::ViewHalfHeight);

    if (manager) {
        manager->motionPath = paths;
        manager->part = sections;
        manager->partClouds = clouds;
        manager->Character = truck;
        manager->worldmap = root;
        manager->arrivedeffect = fx;
        // Comes after the assignments above, so the manager has its paths and sections when it
        // sets them up.
        manager->PathSetting();
    }
    if (gm) {
        gm->WorldCamera = cam;
        gm->m_WorldMap = root;
    }
    return result;
}
