/*
 * Names the types of building, which the profiles, the saved records and the models are looked up
 * by.
 */
#pragma once

#include "engine/base/enum.h"

namespace haulton {

// The order and the names both count. BuildingLooks adds the number of a residence to that of its
// map to choose a colour, so a type put in before it shifts its colour. For other buildings the
// name itself serves as the model's name.
ENGINE_ENUM(BuildingType, None, Residence1, Residence2, Residence3, Residence4, Residence5, Residence6, Residence7,
            Residence8, Residence9, Residence10, Residence11, Residence12, Residence13, Residence14, Residence15,
            Residence16, Residence17, Residence18, Residence19, Residence20, Residence21, Residence22, Residence23,
            Residence24, Residence25, Residence26, Residence27, Residence28, Residence29, Residence30, Warehouse,
            TaxOffice, Station, TrainStation, CowAbattoir, WheatFarm, BeefShop, Bakery, EggFarm, SugarFarm,
            DoughnutShop, NoodleShop, MilkFarm, CheeseShop, ChickenAbattoir, ChickenShop, IceCreamShop, FishFarm,
            FishShop, AppleFarm, CocaFactory, PigAbattoir, PorkShop, Sawmill, Supermarket, CornFarm, KYC, TomatoFarm,
            WoodenShop, FlourFactory, CucumberFarm, Sons, OrangeFarm, IKKEA, PotatoFarm, McDons, BeeYard, KellyLogs,
            CottonFields, ClothShop, Demys, BreadFactory, BoardFactory, CheeseFactory, SaltPond, VeganLeatherField);

} // namespace haulton
