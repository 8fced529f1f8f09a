/*
 * Names the goods and their categories, and pairs a good with an amount for recipes and storage
 * sums. ProductProfile gives each ProductType its GoodsType, and ProductsController picks its
 * treatment by that category: Currency is paid out as coins, while the others go into stock. The
 * record IDs of the stock are built from the ProductType names.
 */
#pragma once

#include "engine/base/record.h"

namespace haulton {

// The names are keys of saves, texts and analytics, so their spelling stays as it is. What the
// player reads is in the string tables.
ENGINE_ENUM(ProductType, None, Steak, BeefSussage, Wheat, Sugar, BeefPatty, Flour, Egg, Pepperoni, Spaghetti, Bread,
            Milk, Doughnut, Chicken, Butter, ChickenChop, IceCream, Cheese, Fish, ChickenSussage, ApplePie, MilkShake,
            AppleJuice, Apple, Macaroni, Pork, Yogurt, PorkSausage, SmokedSalmon, Wood, Biscuit, Corn, Bacon,
            FriedChicken, Tomato, IceCreamSandwiches, FriedFishFillet, Paper, PorkPatty, HotDog, OrangeJuice, Cucumber,
            Meatball, PaperBox, Orange, ChickenNugget, PotatoGrid, Potato, Honey, Table, FenchFries, HoneyMuffins,
            Cornflakes, Cloth, Board, Cotton, Pancake, Waffle, TaxMap1, TaxMap2, Sofa, Salt, Ramen, Thread, FishSauce,
            HashBrown, TurkeyAndDressing, PotatoChips, Ketchup, Rope, Tee, FrenchToast, Cola, Burger, AllDayBreakfast,
            Pickle, EnergyDrink, HappyMeal, CanFish, Leather, Burrito, PopCorn, Tortilla, Pizza, BlueberryMuffin,
            Cheesecake, RedVelvetCake, GarlicBun, CottenCandy, CandyCane, Lollipo, BeefRamen, Sushi, Oden, Macaron,
            FriedShrimp, Cheesesticks, LosterLinguini, LosterRoll, Orea, ChipsAhoy, Ritz, Nacho, Flamingo, Ice, Tofu,
            SoyMilk, FishandChips, Guacamole, OysterSet, PanRoastedHake, BakedBeans, Chair, Glass, Bottle, Cabinet,
            Hammer, Nail, Carpet, Jacket, Basketball, SportShoes, Plastic, Fan, CPU, Motor, Gear, CopperWire, Guitar,
            Saxophone, Djembe, Monitor, GiffafeToys, StretchArmstrong, Furby, MachineLearningRot, Pinball, Arcade,
            Famicom, GameConsole, Comic, WoodenBowl, Figure, CardGame, LipStick, NailsGel, Perfume, DiamondRing,
            TiffanyKey, DiamondWatch, Pant, Socks, Football, LeatherShoes, Suit, Bowtie, Imac, Iphone, Ipad, Can, Brick,
            Vase, SodaWater, Latte, Frappuccino, Lemonade, Oil, Iron, Aluminium, Sand, Limestone, Gravel, Clay, Copper,
            Gold, Silver, Diamond, BlueBerry, RedBerry, Rice, Shrimp, Soybeans, CoffeeBean, Lobster, CocoBean, Lemon,
            Avocado, Oyster);

// The category of a good: what a building accepts and a truck carries.
ENGINE_ENUM(GoodsType, Material = 2, Product, Currency, Passenger, Food, Drink, Farm);

// Recipe loops unpack this with structured bindings, as in `[input, amount]`. These go by position
// and need exactly as many names as there are fields, so swapping or adding fields affects those
// loops.
struct ProductAmount {
    ProductType product = ProductType::None;
    // Counts items, not warehouse units; getStorageNeeded converts it. In a recipe's inputs it is
    // the quantity used up: manufacture negates it to take the goods, and cancelManufacture adds
    // it back as it stands.
    int amount = 0;
    ENGINE_FIELDS(product, amount)

    bool operator==(const ProductAmount&) const = default;
};

} // namespace haulton
