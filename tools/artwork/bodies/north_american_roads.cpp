#include "bodies/north_american_roads.h"

namespace velmora {
namespace {

constexpr const char* i5[] = {"San Diego",  "Anaheim", "Los Angeles",  "Bakersfield", "Stockton",
                              "Sacramento", "Redding", "Medford",      "Grants Pass", "Roseburg",
                              "Eugene",     "Salem",   "Portland OR",  "Longview WA", "Olympia",
                              "Tacoma",     "Seattle", "Mount Vernon", "Bellingham",  "Vancouver"};
constexpr const char* i10[] = {"Los Angeles", "San Bernardino", "Palm Springs", "Phoenix",
                               "Tucson",      "Las Cruces",     "El Paso",      "San Antonio",
                               "Houston",     "Beaumont",       "Lake Charles", "Lafayette LA",
                               "Baton Rouge", "New Orleans",    "Biloxi",       "Mobile",
                               "Pensacola",   "Tallahassee",    "Jacksonville"};
constexpr const char* i15[] = {"San Diego",   "Riverside", "San Bernardino", "Las Vegas",
                               "St. George",  "Provo",     "Salt Lake City", "Pocatello",
                               "Idaho Falls", "Butte",     "Helena",         "Great Falls"};
constexpr const char* i20[] = {
    "Odessa",   "Midland",    "Abilene", "Fort Worth",  "Dallas",     "Tyler",
    "Longview", "Shreveport", "Monroe",  "Jackson MS",  "Meridian",   "Birmingham",
    "Anniston", "Atlanta",    "Augusta", "Columbia SC", "Florence SC"};
constexpr const char* i25[] = {"Las Cruces",   "Albuquerque",      "Santa Fe",
                               "Pueblo",       "Colorado Springs", "Denver",
                               "Fort Collins", "Cheyenne",         "Casper"};
constexpr const char* i29[] = {"Kansas City", "St. Joseph", "Omaha",       "Sioux City",
                               "Sioux Falls", "Fargo",      "Grand Forks", "Winnipeg"};
constexpr const char* i35[] = {"Laredo",      "San Antonio", "Austin",        "Killeen",
                               "Waco",        "Dallas",      "Oklahoma City", "Wichita",
                               "Kansas City", "Des Moines",  "Minneapolis",   "Duluth"};
constexpr const char* i40[] = {"San Bernardino", "Kingman",       "Flagstaff",  "Albuquerque",
                               "Amarillo",       "Oklahoma City", "Fort Smith", "Little Rock",
                               "Memphis",        "Jackson TN",    "Nashville",  "Knoxville",
                               "Asheville",      "Greensboro",    "Raleigh",    "Wilmington NC"};
constexpr const char* i44[] = {"Wichita Falls", "Lawton",         "Oklahoma City", "Tulsa",
                               "Joplin",        "Springfield MO", "St. Louis"};
constexpr const char* i55[] = {"New Orleans",    "Jackson MS",     "Memphis", "St. Louis",
                               "Springfield IL", "Bloomington IL", "Chicago"};
constexpr const char* i64[] = {"St. Louis",       "Evansville", "Louisville",
                               "Lexington",       "Huntington", "Charleston WV",
                               "Charlottesville", "Richmond",   "Norfolk"};
constexpr const char* i65[] = {"Mobile",       "Montgomery",    "Birmingham",
                               "Nashville",    "Bowling Green", "Louisville",
                               "Indianapolis", "Lafayette IN",  "Gary"};
constexpr const char* i70[] = {"Grand Junction", "Denver",       "Salina",      "Topeka",
                               "Lawrence",       "Kansas City",  "Columbia MO", "St. Louis",
                               "Terre Haute",    "Indianapolis", "Dayton",      "Springfield OH",
                               "Columbus OH",    "Wheeling",     "Hagerstown",  "Baltimore"};
constexpr const char* i75[] = {
    "Naples", "Fort Myers", "Sarasota",    "Tampa",     "Ocala",     "Gainesville",     "Valdosta",
    "Macon",  "Atlanta",    "Chattanooga", "Knoxville", "Lexington", "Cincinnati",      "Dayton",
    "Lima",   "Toledo",     "Detroit",     "Flint",     "Saginaw",   "Sault Ste. Marie"};
constexpr const char* i77[] = {"Columbia SC", "Charlotte", "Charleston WV", "Parkersburg",
                               "Canton",      "Akron",     "Cleveland"};
constexpr const char* i80[] = {
    "San Francisco", "Vallejo",        "Sacramento",   "Reno",          "Winnemucca",
    "Elko",          "Salt Lake City", "Rock Springs", "Laramie",       "Cheyenne",
    "North Platte",  "Kearney",        "Grand Island", "Lincoln",       "Omaha",
    "Des Moines",    "Iowa City",      "Quad Cities",  "Gary",          "South Bend",
    "Elkhart",       "Toledo",         "Youngstown",   "State College", "New York"};
constexpr const char* i81[] = {"Knoxville",  "Tri-Cities TN", "Roanoke",
                               "Hagerstown", "Harrisburg",    "Scranton",
                               "Binghamton", "Syracuse",      "Watertown NY"};
constexpr const char* i84[] = {"Portland OR", "Pendleton", "Boise", "Twin Falls", "Salt Lake City"};
constexpr const char* i85[] = {"Montgomery", "Atlanta",    "Greenville SC",
                               "Charlotte",  "Greensboro", "Richmond"};
constexpr const char* i90[] = {
    "Seattle",   "Spokane",   "Coeur d'Alene",  "Missoula",   "Butte",        "Bozeman",
    "Billings",  "Sheridan",  "Gillette",       "Rapid City", "Sioux Falls",  "Rochester MN",
    "La Crosse", "Madison",   "Rockford",       "Chicago",    "Gary",         "South Bend",
    "Toledo",    "Cleveland", "Erie",           "Buffalo",    "Rochester NY", "Syracuse",
    "Utica",     "Albany",    "Springfield MA", "Worcester",  "Boston"};
constexpr const char* i94[] = {
    "Billings",      "Miles City", "Dickinson",    "Bismarck",   "Fargo",     "St. Cloud",
    "Minneapolis",   "Eau Claire", "Madison",      "Milwaukee",  "Chicago",   "Gary",
    "Benton Harbor", "Kalamazoo",  "Battle Creek", "Jackson MI", "Ann Arbor", "Detroit"};
constexpr const char* i95[] = {
    "Miami",           "Fort Lauderdale", "West Palm Beach", "Fort Pierce", "Melbourne",
    "Daytona Beach",   "Jacksonville",    "Brunswick GA",    "Savannah",    "Florence SC",
    "Fayetteville NC", "Rocky Mount",     "Richmond",        "Washington",  "Baltimore",
    "Wilmington DE",   "Philadelphia",    "Trenton",         "Newark",      "New York",
    "New Haven",       "New London",      "Providence",      "Boston",      "Portsmouth NH",
    "Portland ME",     "Bangor"};
constexpr const char* i4[] = {"Tampa", "Lakeland", "Orlando", "Daytona Beach"};
constexpr const char* i16[] = {"Macon", "Savannah"};
constexpr const char* i26[] = {"Charleston SC", "Columbia SC", "Greenville SC", "Asheville"};
constexpr const char* i71[] = {"Louisville", "Cincinnati", "Columbus OH", "Mansfield", "Cleveland"};
constexpr const char* i76[] = {"Youngstown", "Pittsburgh", "Harrisburg", "Philadelphia"};
constexpr const char* i89[] = {"Concord NH", "Burlington VT", "Montreal"};
constexpr const char* i91[] = {"New Haven", "Hartford", "Springfield MA"};
constexpr const char* i87[] = {"New York",    "Poughkeepsie", "Albany",
                               "Glens Falls", "Plattsburgh",  "Montreal"};
constexpr const char* us1[] = {"Miami", "Key West"};
constexpr const char* us101[] = {"Los Angeles", "Oxnard",   "Santa Barbara", "San Luis Obispo",
                                 "Salinas",     "San Jose", "San Francisco", "Santa Rosa",
                                 "Eureka",      "Coos Bay", "Newport OR",    "Aberdeen WA",
                                 "Port Angeles"};
constexpr const char* ca99[] = {"Bakersfield", "Visalia",    "Fresno",    "Merced", "Modesto",
                                "Stockton",    "Sacramento", "Yuba City", "Chico",  "Redding"};
constexpr const char* on401[] = {"Windsor",  "London ON", "Kitchener",      "Toronto", "Oshawa",
                                 "Kingston", "Montreal",  "Trois-Rivieres", "Quebec"};
constexpr const char* qew[] = {"Toronto", "Hamilton", "St. Catharines", "Buffalo"};
constexpr const char* mx15[] = {"Nogales",        "Hermosillo", "Guaymas",
                                "Ciudad Obregon", "Los Mochis", "Culiacan"};
constexpr const char* mx45[] = {"Ciudad Juarez", "Chihuahua", "Delicias", "Torreon"};
constexpr const char* mx40[] = {"Torreon", "Saltillo", "Monterrey", "Reynosa", "Matamoros"};
constexpr const char* mx85[] = {"Nuevo Laredo", "Monterrey"};

constexpr Road roads[] = {
    {"I-4", i4},
    {"I-5", i5},
    {"I-10", i10},
    {"I-15", i15},
    {"I-16", i16},
    {"I-20", i20},
    {"I-25", i25},
    {"I-26", i26},
    {"I-29", i29},
    {"I-35", i35},
    {"I-40", i40},
    {"I-44", i44},
    {"I-55", i55},
    {"I-64", i64},
    {"I-65", i65},
    {"I-70", i70},
    {"I-71", i71},
    {"I-75", i75},
    {"I-76", i76},
    {"I-77", i77},
    {"I-80", i80},
    {"I-81", i81},
    {"I-84", i84},
    {"I-85", i85},
    {"I-87", i87},
    {"I-89", i89},
    {"I-90", i90},
    {"I-91", i91},
    {"I-94", i94},
    {"I-95", i95},
    {"US 1", us1},
    {"US 101", us101},
    {"CA 99", ca99},
    {"ON 401 and QC 40", on401},
    {"QEW", qew},
    {"MEX 15", mx15},
    {"MEX 45 and 49", mx45},
    {"MEX 40", mx40},
    {"MEX 85", mx85},
};

} // namespace

std::span<const Road> northAmericanRoads()
{
    return roads;
}

} // namespace velmora
